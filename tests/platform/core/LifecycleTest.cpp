/*
 * Components write their callbacks into one shared log, and the tests compare it with the exact
 * order expected. The log is emptied before each test, and often again inside a test once the
 * setup calls no longer matter. Covered are the order within a frame, activation and enabling,
 * destruction, component lookups, and objects kept through a scene unload. Many tests silence the
 * per-frame entries so that the log shows state changes alone.
 */
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

// Shared by the recorders, the system and the routine, so that their entries interleave in the
// true order of calls.
std::vector<std::string> gCalls;

class Recorder : public Component {
 public:
  std::string id = "r";
  // When false, this silences just the three callbacks that repeat every frame; the others are
  // still logged.
  bool recordFrames = true;
  void Awake() override { gCalls.push_back(id + ".Awake"); }
  void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
  void Start() override { gCalls.push_back(id + ".Start"); }
  void FixedUpdate() override { if (recordFrames) gCalls.push_back(id + ".FixedUpdate"); }
  void Update() override { if (recordFrames) gCalls.push_back(id + ".Update"); }
  void LateUpdate() override { if (recordFrames) gCalls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
  void OnApplicationFocus(bool f) override { gCalls.push_back(id + (f ? ".Focus" : ".Blur")); }
  void OnApplicationPause(bool p) override { gCalls.push_back(id + (p ? ".Pause" : ".Resume")); }
};

class FrameSystem : public EngineSystem {
 public:
  void BeginFrame() override { gCalls.push_back("sys.BeginFrame"); }
  void FixedStep(float) override { gCalls.push_back("sys.FixedStep"); }
  void Animate() override { gCalls.push_back("sys.Animate"); }
  void Render() override { gCalls.push_back("sys.Render"); }
  void EndFrame() override { gCalls.push_back("sys.EndFrame"); }
};

class RoutineRecorder : public Component {
 public:
  void Start() override { StartCoroutine(Run()); }
  Routine Run() {
    for (;;) {
      // The wait comes before the entry, so nothing is logged in the frame in which the routine
      // starts.
      co_await NextFrame();
      gCalls.push_back("routine");
    }
  }
};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override { gCalls.clear(); }
  Recorder* Make(const std::string& id, GameObject* go) {
    // The id is set in the callback because Awake can run inside the add call; set afterwards, the
    // first entries would read r.Awake and r.OnEnable.
    return go->AddComponentWith<Recorder>([&](Recorder& r) { r.id = id; });
  }
};

TEST_F(LifecycleTest, FrameOrderIsPinned) {
  engine.AddSystem<FrameSystem>();
  GameObject* go = GameObject::Create("a");
  Make("a", go);
  go->AddComponent<RoutineRecorder>();
  Frames(2);
  // Awake and OnEnable have run by the time the component is added, while Start waits for the
  // first frame and comes ahead of its fixed step. The default frame length holds exactly one
  // fixed step, so each frame shows one FixedUpdate.
  const std::vector<std::string> expected = {
      "a.Awake", "a.OnEnable",
      // frame 1
      "sys.BeginFrame", "a.Start", "a.FixedUpdate", "sys.FixedStep", "a.Update", "sys.Animate",
      "a.LateUpdate", "sys.Render", "sys.EndFrame",
      // frame 2: the routine started in frame 1 resumes after Update
      "sys.BeginFrame", "a.FixedUpdate", "sys.FixedStep", "a.Update", "routine", "sys.Animate",
      "a.LateUpdate", "sys.Render", "sys.EndFrame"};
  EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsOnce) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  Recorder* r = Make("a", go);
  // Even Awake waits until the object is first active, so adding the component logs nothing.
  EXPECT_TRUE(gCalls.empty());
  r->recordFrames = false;
  go->SetActive(true);
  Frames(1);
  go->SetActive(false);
  go->SetActive(true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
  GameObject* go = GameObject::Create("a");
  Recorder* r = go->AddComponentWith<Recorder>([](Recorder& rec) {
    rec.id = "a";
    // Disabling has to happen inside the callback: once the add call has returned, OnEnable would
    // already be in the log.
    rec.SetEnabled(false);
  });
  Frames(2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake"}));
  gCalls.clear();
  r->recordFrames = false;
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnEnable", "a.Start"}));
}

TEST_F(LifecycleTest, ActivationCascadesToChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->transform());
  GameObject* grandchild = GameObject::Create("g", &child->transform());
  Make("p", parent)->recordFrames = false;
  Make("c", child)->recordFrames = false;
  Make("g", grandchild)->recordFrames = false;
  child->SetActive(false);
  parent->SetActive(false);
  // The grandchild is inactive only because objects above it are off; its own flag stays true,
  // which lets it come back along with them.
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_TRUE(grandchild->activeSelf());
  gCalls.clear();
  parent->SetActive(true);  // the child stays off, and so does its own child
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnEnable"}));
  EXPECT_FALSE(grandchild->activeInHierarchy());
  gCalls.clear();
  child->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnEnable", "g.OnEnable"}));
  // Moving under an inactive parent deactivates; moving back out reactivates.
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  gCalls.clear();
  child->transform().SetParent(&off->transform());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "g.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->transform());
  Make("p", parent)->recordFrames = false;
  Make("c", child)->recordFrames = false;
  Frames(1);
  // References are kept because the objects are freed at the end of the frame, and a raw pointer
  // could not tell whether its target still exists.
  Ref<GameObject> refParent(parent), refChild(child);
  gCalls.clear();
  Destroy(parent);
  Destroy(parent);  // twice is harmless
  EXPECT_TRUE(refParent);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(refParent);
  EXPECT_FALSE(refChild);
  // Both OnDisable calls come before either OnDestroy, parent first in each pass, and the second
  // Destroy adds no entries.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_TRUE(engine.Objects().size() == 0u || GameObject::Find("p") == nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* go = GameObject::Create("a");
  Recorder* r = Make("a", go);
  r->recordFrames = false;
  Ref<Recorder> ref(r);
  Frames(1);
  gCalls.clear();
  Destroy(r);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

struct Steerable {  // a kind that is not a component's base: its pointer is not the component's
  virtual ~Steerable() = default;
  int lane = 0;
};
class Wing : public Component {};
class Fin : public Component {};
class Pod : public Component {};
class Keel : public Component {};
class Rudder : public Component, public Steerable {};

TEST_F(LifecycleTest, ComponentLookupsFollowAddsAndRemovalsAcrossManyKinds) {
  GameObject* go = GameObject::Create("a");
  Recorder* r = Make("a", go);
  r->recordFrames = false;
  // Ask for more kinds than are remembered, twice over, misses included.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(go->GetComponent<Recorder>(), r);
    EXPECT_EQ(go->GetComponent<Component>(), r);
    EXPECT_EQ(go->GetComponent<Wing>(), nullptr);
    EXPECT_EQ(go->GetComponent<Fin>(), nullptr);
    EXPECT_EQ(go->GetComponent<Pod>(), nullptr);
    EXPECT_EQ(go->GetComponent<Steerable>(), nullptr);
  }
  // Wing and Steerable have just been looked up and missed, so this checks that a remembered miss
  // does not outlast an add.
  Wing* wing = go->AddComponent<Wing>();
  Rudder* rudder = go->AddComponent<Rudder>();
  EXPECT_EQ(go->GetComponent<Wing>(), wing);
  // The expected value is the address of the Steerable part inside the Rudder, which can differ
  // from the address of the component itself.
  EXPECT_EQ(go->GetComponent<Steerable>(), static_cast<Steerable*>(rudder));
  EXPECT_EQ(go->GetComponent<const Rudder>(), rudder);
  EXPECT_EQ(go->GetComponent<Keel>(), nullptr);

  Destroy(r);
  Frames(1);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // With the recorder gone, a lookup by the base class gives the earliest added component that is
  // left, the wing and not the rudder.
  EXPECT_EQ(go->GetComponent<Component>(), wing);
  Destroy(rudder);
  Frames(1);
  EXPECT_EQ(go->GetComponent<Steerable>(), nullptr);
  EXPECT_EQ(go->GetComponent<Wing>(), wing);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  Destroy(go, 0.1f);
  // At 0.02 seconds a frame, four frames use up 0.08 of the 0.1 second delay. The ten frames at
  // scale zero add nothing, and the single frame at full speed afterwards completes it.
  Frames(4);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1.0f);
  Frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DeferredAwakeSeesFieldsOfEveryObject) {
  // Until the matching end call, adding components wakes none of them, so both objects are fully
  // set up before the first Awake. The end call then goes through them parent first, giving each
  // its Awake and OnEnable together.
  engine.BeginDeferredAwake();
  GameObject* a = GameObject::Create("a");
  Make("a", a);
  GameObject* b = GameObject::Create("b", &a->transform());
  Make("b", b);
  EXPECT_TRUE(gCalls.empty());
  engine.EndDeferredAwake();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      // Without this flag every Update would add one more recorder.
      if (done) return;
      done = true;
      gameObject()->AddComponentWith<Recorder>([](Recorder& r) { r.id = "late"; });
    }
  };
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Spawner>();
  Frames(1);
  // Awake and OnEnable run in the same frame as the add. The recorder logs its frame callbacks
  // too, so their absence shows that it also gets no LateUpdate in that frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  gCalls.clear();
  Frames(1);
  // Start must come before the FixedUpdate and Update of the same frame, hence the check on the
  // first entry.
  EXPECT_EQ(gCalls.front(), "late.Start");
}

TEST_F(LifecycleTest, FocusAndPauseReachActiveComponentsOnly) {
  Make("a", GameObject::Create("a"))->recordFrames = false;
  GameObject* off = GameObject::Create("off");
  Make("off", off)->recordFrames = false;
  // The object is switched off after its component has woken, so its silence below comes from
  // being inactive and not from never having been awake.
  off->SetActive(false);
  gCalls.clear();
  engine.SetApplicationFocus(false);
  engine.SetApplicationPause(true);
  engine.SetApplicationPause(false);
  engine.SetApplicationFocus(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Blur", "a.Pause", "a.Resume", "a.Focus"}));
}

TEST_F(LifecycleTest, TagsLayersAndFind) {
  GameObject* a = GameObject::Create("Car");
  a->tag = "Player";
  a->layer = 8;
  GameObject* b = GameObject::Create("Node");
  b->tag = "Node";
  GameObject* c = GameObject::Create("Node2");
  c->tag = "Node";
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  EXPECT_TRUE(a->CompareTag("Player"));
  std::vector<GameObject*> nodes;
  GameObject::FindGameObjectsWithTag("Node", nodes);
  EXPECT_EQ(nodes.size(), 2u);
  c->SetActive(false);
  // The object still exists, but a lookup by name passes over inactive ones.
  EXPECT_EQ(GameObject::Find("Node2"), nullptr);
  EXPECT_EQ(GameObject::Find("Car"), a);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneUnload) {
  Scene* first = engine.ActiveScene();
  GameObject* kept = GameObject::Create("kept");
  Make("kept", kept)->recordFrames = false;
  GameObject* gone = GameObject::Create("gone");
  Make("gone", gone)->recordFrames = false;
  // Takes the object out of reach of the unload below, which otherwise destroys what belongs to
  // the first scene.
  DontDestroyOnLoad(kept);
  Ref<GameObject> keptRef(kept), goneRef(gone);
  gCalls.clear();
  Scene* next = engine.CreateScene("Next", 1);
  engine.UnloadScene(first);
  engine.SetActiveScene(next);
  EXPECT_TRUE(keptRef);
  // No frame has run since the unload, so unlike Destroy it does not wait for the end of a frame
  // to remove its objects.
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"gone.OnDisable", "gone.OnDestroy"}));
  // New objects are placed in whichever scene is active at the time they are created.
  EXPECT_EQ(GameObject::Create("x")->scene(), next);
}

}  // namespace
}  // namespace hl
