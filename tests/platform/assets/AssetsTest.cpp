/*
 * Checks asynchronous loading: when a request completes, what a new instance sees in Awake, how
 * failures are reported, and who may release an instance. SetUp registers a small car prefab under
 * "Car"; a test then requests it through Assets, steps frames until the latency has passed, and
 * reads the handle or the completion callback. Probe components and callbacks write to one shared
 * log, so the order of events can be compared. Diagnostics are collected as well and are searched
 * for the reason of a failure.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace hl {
namespace {

// Global because the probes are created inside a prefab builder, which has no access to the
// fixture. SetUp empties it before each test.
std::vector<std::string> gLog;

// Records what it saw when it woke up.
class Probe : public Component {
 public:
  int speed = 0;
  // Starts at -1 to tell three cases apart: -1 means Awake never ran, 0 that it ran before the
  // builder set the speed, 42 or 7 that it ran after.
  int speedAtAwake = -1;
  Vector3 positionAtAwake{-1.0f};
  bool childProbeAtAwake = false;
  void Awake() override {
    speedAtAwake = speed;
    positionAtAwake = transform().position();
    // The count is checked first, so GetChild(0) is not called on the wheel, which has no
    // children.
    childProbeAtAwake = transform().childCount() > 0 &&
                        transform().GetChild(0)->gameObject()->GetComponent<Probe>() != nullptr;
    gLog.push_back("awake " + gameObject()->name);
  }
  void Update() override { gLog.push_back("update " + std::to_string(Time::frameCount())); }
};

// A car-like prefab: the root's fields are set after its components are added, and a child follows.
GameObject* BuildCar(Transform* parent) {
  GameObject* root = GameObject::Create("Car", parent);
  Probe* p = root->AddComponent<Probe>();
  // Set after AddComponent, so an Awake run right at that call would record 0 and not 42.
  p->speed = 42;
  GameObject* wheel = GameObject::Create("Wheel", &root->transform());
  wheel->AddComponent<Probe>()->speed = 7;
  return root;
}

bool LogHas(const std::string& part) {
  const auto& d = Debug::Diagnostics();
  // Looks for a part of the message, so a test names just the key or phrase that matters to it.
  return std::any_of(d.begin(), d.end(),
                     [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

class AssetsTest : public EngineTest {
 protected:
  void SetUp() override {
    gLog.clear();
    Debug::ClearDiagnostics();
    // These tests provoke diagnostics on purpose, so less is echoed while they run; TearDown sets
    // the level back to Warning.
    Debug::SetEchoLevel(LogLevel::Error);
    Assets::Register("Car", BuildCar);
  }
  void TearDown() override {
    Debug::SetEchoLevel(LogLevel::Warning);
    EngineTest::TearDown();
  }
  const AssetReference car{"Car"};
};

TEST_F(AssetsTest, CompletesOnALaterFrameBeforeThatFramesUpdates) {
  for (int latency : {1, 3}) {
    Assets::SetLatencyFrames(latency);
    gLog.clear();
    const auto requestFrame = Time::frameCount();
    int calls = 0;
    std::uint64_t doneFrame = 0;
    InstantiateHandle h = Assets::InstantiateAsync(car, nullptr, [&](const InstantiateHandle& done) {
      ++calls;
      doneFrame = Time::frameCount();
      EXPECT_EQ(done.Status(), AsyncOperationStatus::Succeeded);
      gLog.push_back("done " + std::to_string(doneFrame));
    });
    EXPECT_FALSE(h.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(GameObject::Find("Car"), nullptr);
    // No frame at all for latency 1 and two for latency 3; the single frame after it must complete
    // the request in both cases.
    Frames(latency - 1);
    EXPECT_FALSE(h.IsDone()) << "latency " << latency;
    Frames(1);
    ASSERT_TRUE(h.IsDone());
    EXPECT_EQ(calls, 1);
    // Counted from the frame of the request: with latency 3, a request made in frame 5 completes
    // in frame 8.
    EXPECT_EQ(doneFrame, requestFrame + static_cast<std::uint64_t>(latency));
    ASSERT_NE(h.Result(), nullptr);
    EXPECT_EQ(h.Result()->name, "Car");
    // Made in the asset system's BeginFrame: before the Update of its own frame.
    const std::string done = "done " + std::to_string(doneFrame);
    const std::string update = "update " + std::to_string(doneFrame);
    auto d = std::find(gLog.begin(), gLog.end(), done), u = std::find(gLog.begin(), gLog.end(), update);
    ASSERT_NE(u, gLog.end());
    // A missing "done" entry fails here too, because its iterator is then the end of the log,
    // which is never before u.
    EXPECT_LT(d, u);
    // The car must be gone before the next latency is tried, which begins by expecting that no
    // "Car" can be found.
    Assets::ReleaseInstance(h.Result());
    Frames(1);
  }
}

TEST_F(AssetsTest, RequestMadeInsideACompletionWaitsForALaterFrame) {
  // Declared outside the callback, so the handle of the inner request can still be checked after
  // the frames have run.
  InstantiateHandle second;
  std::uint64_t firstFrame = 0, secondFrame = 0;
  Assets::InstantiateAsync(car, nullptr, [&](const InstantiateHandle&) {
    firstFrame = Time::frameCount();
    second = Assets::InstantiateAsync(car, nullptr,
                                      [&](const InstantiateHandle&) { secondFrame = Time::frameCount(); });
    // Even with the shortest latency, the inner request must not complete within the pass that is
    // running its parent's callback.
    EXPECT_FALSE(second.IsDone());
  });
  Frames(3);
  EXPECT_EQ(firstFrame, 1u);
  // Requested in frame 1 with a latency of one frame, so it completes in frame 2.
  EXPECT_EQ(secondFrame, 2u);
  EXPECT_EQ(second.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AssetsTest, AwakeSeesEveryFieldTheBuilderSetAndTheRequestedPose) {
  GameObject* track = GameObject::Create("Track");
  // Moved away from the origin so that the two readings of the pose differ: as an offset from the
  // track it would give (101, 2, 3).
  track->transform().SetPosition({100, 0, 0});
  InstantiateHandle h =
      Assets::InstantiateAsync(car, &track->transform(), Vector3{1, 2, 3}, Quaternion{1, 0, 0, 0});
  Frames(1);
  ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
  GameObject* root = h.Result();
  EXPECT_EQ(root->transform().parent(), &track->transform());
  EXPECT_EQ(root->scene(), track->scene());
  Probe* p = root->GetComponent<Probe>();
  EXPECT_EQ(p->speedAtAwake, 42);
  EXPECT_TRUE(p->childProbeAtAwake);
  EXPECT_EQ(p->positionAtAwake, (Vector3{1, 2, 3}));  // a world pose, not an offset from the track
  EXPECT_EQ(root->transform().GetChild(0)->gameObject()->GetComponent<Probe>()->speedAtAwake, 7);
  // Root first, then its child, in creation order.
  EXPECT_EQ(std::vector<std::string>(gLog.begin(), gLog.begin() + 2),
            (std::vector<std::string>{"awake Car", "awake Wheel"}));
}

TEST_F(AssetsTest, FailuresMakeNothingAndSayWhy) {
  struct Case {
    const char* what;
    std::string key;
    void (*arrange)();
    std::string diagnostic;
  };
  // Each row arranges its own failure and names a piece of the diagnostic it must leave. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  const Case cases[] = {
      {"unknown key", "Car_Missing", [] {}, "'Car_Missing'"},
      {"unset reference", "", [] {}, "unset asset reference"},
      {"forced failure", "Car", [] { Assets::SetFailure("Car", true); }, "'Car' failed to load"},
      {"fail next", "Car", [] { Assets::FailNext("Car"); }, "'Car' failed to load"},
  };
  for (const Case& c : cases) {
    Debug::ClearDiagnostics();
    c.arrange();
    // The total is compared afterwards, so an object left over from a half-built instance would
    // show up whatever its name.
    const std::size_t objectsBefore = engine.Objects().size();
    int calls = 0;
    InstantiateHandle h =
        Assets::InstantiateAsync(AssetReference{c.key}, nullptr, [&](const InstantiateHandle& d) {
          ++calls;
          EXPECT_EQ(d.Status(), AsyncOperationStatus::Failed) << c.what;
        });
    // One frame more than the load needs, which would also reveal a callback that runs twice.
    Frames(2);
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed) << c.what;
    EXPECT_TRUE(h.IsDone()) << c.what;
    EXPECT_EQ(h.Result(), nullptr) << c.what;
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_EQ(engine.Objects().size(), objectsBefore) << c.what;
    EXPECT_TRUE(LogHas(c.diagnostic)) << c.what;
    EXPECT_FALSE(h.Error().empty()) << c.what;
    // Undoes the forced failure, which would otherwise last into the next row and hide whether
    // FailNext works by itself.
    Assets::SetFailure("Car", false);
  }
  // A fail-next is spent by one request; a cleared failure loads again.
  InstantiateHandle again = Assets::InstantiateAsync(car);
  Frames(1);
  EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AssetsTest, ParentDestroyedBeforeCompletionMakesNothing) {
  struct Case {
    const char* what;
    int framesBeforeCompletion;  // latency; the parent is destroyed right after the request
  };
  // 1: the destroy is still pending when the load completes; 2: the parent is already gone.
  for (Case c : {Case{"destroy pending", 1}, Case{"parent gone", 2}}) {
    Assets::SetLatencyFrames(c.framesBeforeCompletion);
    GameObject* parent = GameObject::Create("Parent");
    int built = 0;
    // Registered anew in each round, because the builder refers to the counter of that round.
    Assets::Register("Counted", [&built](Transform* p) {
      ++built;
      return GameObject::Create("Counted", p);
    });
    InstantiateHandle h = Assets::InstantiateAsync(AssetReference{"Counted"}, &parent->transform());
    // The request has already been accepted with this parent, so its end must be noticed at
    // completion and the builder not run at all.
    Destroy(parent);
    Frames(c.framesBeforeCompletion + 1);
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed) << c.what;
    EXPECT_EQ(built, 0) << c.what;
    EXPECT_EQ(GameObject::Find("Counted"), nullptr) << c.what;
    EXPECT_TRUE(engine.Objects().empty()) << c.what;
    EXPECT_TRUE(LogHas("'Counted' was not made: its parent was destroyed")) << c.what;
  }
}

TEST_F(AssetsTest, ReleasesItsOwnInstancesAndRefusesAnythingElse) {
  InstantiateHandle h = Assets::InstantiateAsync(car);
  Frames(1);
  GameObject* instance = h.Result();
  ASSERT_NE(instance, nullptr);
  GameObject* wheel = instance->transform().GetChild(0)->gameObject();
  GameObject* plain = GameObject::Create("Plain");

  EXPECT_FALSE(Assets::ReleaseInstance(plain));
  EXPECT_TRUE(LogHas("'Plain' was not made by InstantiateAsync"));
  EXPECT_FALSE(Assets::ReleaseInstance(wheel));  // part of an instance, not an instance
  EXPECT_FALSE(Assets::ReleaseInstance(nullptr));
  // Destruction takes effect with a frame, so the refused objects are checked after one to be sure
  // that none was quietly marked.
  Frames(1);
  EXPECT_EQ(h.Result(), instance);
  EXPECT_NE(GameObject::Find("Plain"), nullptr);

  EXPECT_TRUE(Assets::ReleaseInstance(instance));
  // The instance is already released though its object lasts until the next frame, so the refusal
  // can't depend on the object being gone.
  EXPECT_FALSE(Assets::ReleaseInstance(instance));  // once only
  Frames(1);
  // The handle stops giving out the pointer once the object is destroyed, so a holder finds null
  // and not a dangling address.
  EXPECT_EQ(h.Result(), nullptr);
  EXPECT_EQ(GameObject::Find("Car"), nullptr);
  EXPECT_EQ(GameObject::Find("Wheel"), nullptr);
  Debug::ClearDiagnostics();
  EXPECT_FALSE(Assets::ReleaseInstance(instance));  // a stale pointer is not touched
  EXPECT_TRUE(LogHas("no longer exists"));
}

TEST_F(AssetsTest, InstancesDieWithTheirSceneUnlessKept) {
  Scene* race = engine.CreateScene("GamePlay", 2);
  engine.SetActiveScene(race);
  InstantiateHandle kept = Assets::InstantiateAsync(car);
  InstantiateHandle dropped = Assets::InstantiateAsync(car);
  Frames(1);
  // Takes this instance out of the race scene's fate; the other one stays and goes down with it.
  DontDestroyOnLoad(kept.Result());
  // Asked for by the race, completing after the race has been replaced by a fresh one of the same name.
  InstantiateHandle late = Assets::InstantiateAsync(car);
  engine.UnloadScene(race);
  // Same name and number as the old scene, so a late load matched by either would wrongly land
  // here.
  Scene* again = engine.CreateScene("GamePlay", 2);
  engine.SetActiveScene(again);
  Frames(1);
  EXPECT_NE(kept.Result(), nullptr);
  EXPECT_EQ(dropped.Result(), nullptr);
  EXPECT_EQ(late.Status(), AsyncOperationStatus::Failed);
  std::vector<GameObject*> roots;
  again->GetRootGameObjects(roots);
  EXPECT_TRUE(roots.empty());
  // Surviving the unload doesn't end the asset system's ownership: the kept instance is still
  // released in the usual way.
  EXPECT_TRUE(Assets::ReleaseInstance(kept.Result()));
}

struct Tuning {
  int laps = 3;
};
// A type that nothing is registered under, used to request "Tuning" wrongly.
struct Other {};

TEST_F(AssetsTest, DataAssetsLoadLaterAndAreBuiltOnce) {
  int builds = 0;
  Assets::RegisterData<Tuning>("Tuning", [&builds] {
    ++builds;
    return std::make_unique<Tuning>();
  });
  auto a = Assets::LoadAssetAsync<Tuning>(AssetReference{"Tuning"});
  // The key exists but holds a Tuning, so this must fail and not hand back a pointer of the wrong
  // type.
  auto wrong = Assets::LoadAssetAsync<Other>(AssetReference{"Tuning"});
  EXPECT_FALSE(a.IsDone());
  Frames(1);
  // Requested after the first load has finished, so it must be given the object already built; the
  // equal pointers and the single build below confirm it.
  auto b = Assets::LoadAssetAsync<Tuning>(AssetReference{"Tuning"});
  Frames(1);
  ASSERT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(a.Result()->laps, 3);
  EXPECT_EQ(a.Result(), b.Result());
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(wrong.Result(), nullptr);
  auto missing = Assets::LoadAssetAsync<Tuning>(AssetReference{"Nope"});
  Frames(1);
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(LogHas("'Nope'"));
}

}  // namespace
}  // namespace hl
