/*
 * Steps the scene manager through loads one frame at a time and checks when a new scene becomes
 * active, what happens to the old one, and how failed and queued loads behave. Each scene
 * registered by the fixture builds one root object with a recorder, whose lifecycle callbacks
 * append to one shared call list. A test asks for a load, advances frames, then compares the call
 * list, the active scene and the diagnostics. A request by itself changes nothing in the active
 * scene; that happens only while frames run.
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
#include "platform/scenes/SceneManager.h"

namespace hl {
namespace {

// Shared by all recorders, so one list shows the order of calls across different objects and
// scenes. Tests clear it again midway to drop the calls made by their own preparation.
std::vector<std::string> gCalls;

class Recorder : public Component {
 public:
  // Stays "?" until the creator assigns it. The "race.Awake" expected further down therefore also
  // proves that a scene's objects wake only after its builder has set their ids.
  std::string id = "?";
  void Awake() override { gCalls.push_back(id + ".Awake"); }
  void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
  void Start() override { gCalls.push_back(id + ".Start"); }
  void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

// A scene with one root object carrying a recorder; the id is set after AddComponent, as a scene file would.
SceneBuilder RecorderScene(const std::string& root) {
  // The name is captured by value because the builder runs later, at each load of the scene, when
  // the string passed in is long gone.
  return [root](Scene&) { GameObject::Create(root)->AddComponent<Recorder>()->id = root; };
}

bool LogHas(const std::string& part) {
  const auto& d = Debug::Diagnostics();
  return std::any_of(d.begin(), d.end(),
                     [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

class SceneManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    gCalls.clear();
    Debug::ClearDiagnostics();
    Debug::SetEchoLevel(LogLevel::Error);
    // Scene names and root object names differ on purpose: "GamePlay" is looked up through the
    // active scene, "race" through GameObject::Find, so the two checks cannot stand in for each
    // other.
    SceneManager::Register(0, "Splash", RecorderScene("splash"));
    SceneManager::Register(1, "MainMenu", RecorderScene("menu"));
    SceneManager::Register(2, "GamePlay", RecorderScene("race"));
  }
  void TearDown() override {
    // The echo level is static and outlives the fixture, so it is put back for the tests that
    // follow.
    Debug::SetEchoLevel(LogLevel::Warning);
    EngineTest::TearDown();
  }
  // One frame is enough only when no other load is held in front, since loads enter in the order
  // they were asked for.
  void EnterAtOnce(int index) {
    SceneManager::LoadScene(index);
    Frames(1);
  }
};

TEST_F(SceneManagerTest, ProgressStopsAtNineTenthsUntilActivationIsAllowed) {
  EnterAtOnce(1);
  auto op = SceneManager::LoadSceneAsync(2);
  // Set before the first frame runs; left at its default, the scene would enter as soon as loading
  // finished.
  op->allowSceneActivation = false;
  int completions = 0;
  op->completed.Add(this, [&](SceneLoadOperation& done) {
    ++completions;
    EXPECT_EQ(&done, op.get());
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "GamePlay");
  });
  std::vector<float> seen;
  // Loading adds 0.3 a frame, so frames one to three give 0.3, 0.6 and 0.9. The other three show
  // that progress then stands still while the old scene stays whole.
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    seen.push_back(op->progress());
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "MainMenu");
    EXPECT_NE(GameObject::Find("menu"), nullptr);
    EXPECT_EQ(GameObject::Find("race"), nullptr);
  }
  const std::vector<float> expected = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6f) << "frame " << i;
  EXPECT_EQ(completions, 0);

  op->allowSceneActivation = true;
  // A single frame suffices because the loading is already finished and only the activation was
  // waiting.
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(GameObject::Find("menu"), nullptr);
  EXPECT_NE(GameObject::Find("race"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex, 2);
}

TEST_F(SceneManagerTest, LoadingScreenPatternLetsTheSceneInOnceProgressReachesNineTenths) {
  // What the loading screen does each frame: the bar follows progress x 0.9 and never passes 0.81.
  auto op = SceneManager::LoadSceneAsync(1);
  op->allowSceneActivation = false;
  float bar = 0.0f;
  int frames = 0;
  // The cap of 20 frames turns a load that never ends into a failed check instead of a hang.
  while (!op->isDone() && frames < 20) {
    Frames(1);
    ++frames;
    // Skipped once the load is done, because progress is then 1.0 and the bar would jump to 0.9,
    // past its 0.81 limit.
    if (!op->isDone()) bar = op->progress() * 0.9f;
    if (op->progress() >= 0.9f) op->allowSceneActivation = true;
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(frames, 4);  // three frames of loading, then activation on the next
  EXPECT_LE(bar, 0.81f + 1e-6f);
}

TEST_F(SceneManagerTest, OldSceneGoesAwayBeforeTheNewOneWakesAndKeptObjectsStay) {
  EnterAtOnce(1);
  GameObject* audio = GameObject::Create("GlobalAudio");
  audio->AddComponent<Recorder>()->id = "kept";
  DontDestroyOnLoad(audio);
  // The reference tells whether the object still exists, so it is asserted before the raw pointer
  // is used again at the end.
  Ref<GameObject> keptRef(audio);
  SceneManager::sceneLoaded().Add(this, [](Scene& s) { gCalls.push_back("sceneLoaded " + s.name); });
  // Lets the kept recorder get through its own start-up calls, which are then cleared so that only
  // the scene change is left in the list.
  Frames(1);
  gCalls.clear();

  auto op = SceneManager::LoadSceneAsync(2);
  op->completed.Add(this, [](SceneLoadOperation&) { gCalls.push_back("completed"); });
  // With activation allowed from the start, the scene enters within the third frame, one sooner
  // than when the flag is raised after that frame. The list has no "kept" entry: the kept object
  // is neither disabled nor woken again.
  Frames(3);
  const std::vector<std::string> expected = {"menu.OnDisable", "menu.OnDestroy",       "race.Awake",
                                             "race.OnEnable",  "sceneLoaded GamePlay", "completed",
                                             "race.Start"};
  EXPECT_EQ(gCalls, expected);
  ASSERT_TRUE(keptRef);
  EXPECT_TRUE(audio->activeInHierarchy());
  EXPECT_EQ(audio->scene(), engine.KeepAliveScene());
}

TEST_F(SceneManagerTest, MissingSceneFailsAndLeavesTheCurrentSceneAlone) {
  SceneManager::Register(3, "Garage", {});  // known by name, not built
  EnterAtOnce(1);
  Scene* before = SceneManager::GetActiveScene();
  struct Case {
    int index;
    std::string message;
  };
  // Two ways to fail: index 7 was never registered, while index 3 has a name but no builder. Each
  // has its own message, which must reach both the diagnostics and the operation's error.
  for (const Case& c : {Case{7, "no scene with index 7"}, Case{3, "scene 3 (Garage) is not built yet"}}) {
    Debug::ClearDiagnostics();
    gCalls.clear();
    auto op = SceneManager::LoadSceneAsync(c.index);
    EXPECT_TRUE(LogHas(c.message)) << c.index;
    EXPECT_FALSE(op->isDone()) << "ends on a later frame, like any load";
    int completions = 0;
    // Subscribing after the call is still in time, because even a load that is bound to fail ends
    // on a later frame.
    op->completed.Add(this, [&](SceneLoadOperation&) { ++completions; });
    Frames(5);
    EXPECT_TRUE(op->isDone()) << c.index;
    EXPECT_TRUE(op->failed()) << c.index;
    EXPECT_EQ(op->error(), c.message);
    EXPECT_EQ(completions, 1) << c.index;
    // Compares the scene pointer, not the name, so a current scene that was torn down and rebuilt
    // would be noticed.
    EXPECT_EQ(SceneManager::GetActiveScene(), before) << c.index;
    EXPECT_NE(GameObject::Find("menu"), nullptr) << c.index;
    EXPECT_TRUE(gCalls.empty()) << c.index;  // nothing disabled or destroyed
  }
  // A failed load does not block the ones behind it.
  SceneManager::LoadScene(2);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name, "GamePlay");
  EXPECT_EQ(SceneManager::EnteredScenes(), (std::vector<std::string>{"MainMenu", "GamePlay"}));
}

TEST_F(SceneManagerTest, RecordsScenesEnteredInOrderAndLoadSceneActivatesNextFrame) {
  EXPECT_TRUE(SceneManager::EnteredScenes().empty());
  SceneManager::LoadScene(0);
  EXPECT_EQ(GameObject::Find("splash"), nullptr);
  Frames(1);
  EXPECT_NE(GameObject::Find("splash"), nullptr);
  EnterAtOnce(1);
  EnterAtOnce(2);
  EnterAtOnce(2);  // a restart makes a fresh race scene
  // A second load asked for while one is held back waits its turn.
  auto held = SceneManager::LoadSceneAsync(1);
  held->allowSceneActivation = false;
  SceneManager::LoadScene(0);
  // Six frames are twice what a load needs, yet neither the held menu nor the splash scene behind
  // it may enter.
  Frames(6);
  EXPECT_EQ(SceneManager::GetActiveScene()->name, "GamePlay");
  held->allowSceneActivation = true;
  // One frame for the held menu, which is already loaded, and one for the splash scene queued
  // behind it.
  Frames(2);
  EXPECT_EQ(SceneManager::EnteredScenes(),
            (std::vector<std::string>{"Splash", "MainMenu", "GamePlay", "GamePlay", "MainMenu", "Splash"}));
  int races = 0;
  // GamePlay was entered twice, so a scene left in the engine's list by a restart or by leaving
  // would be counted here.
  for (const auto& s : engine.Scenes()) races += s->buildIndex == 2;
  EXPECT_EQ(races, 0);
}

TEST_F(SceneManagerTest, AsyncInstancesDieWithTheirSceneUnlessKept) {
  InstantiateHandle kept, dropped, late;
  Assets::Register("Car", [](Transform* parent) { return GameObject::Create("Car", parent); });
  // Replaces the fixture's builder for scene 2. It fills the local handles by reference, so the
  // scene may be loaded only while this test body runs.
  SceneManager::Register(2, "GamePlay", [&](Scene&) {
    kept = Assets::InstantiateAsync(AssetReference{"Car"});
    dropped = Assets::InstantiateAsync(AssetReference{"Car"});
  });
  EnterAtOnce(2);
  Frames(1);
  ASSERT_NE(kept.Result(), nullptr);
  DontDestroyOnLoad(kept.Result());
  // Still loading when the player leaves the race: it must not turn up in the menu.
  Assets::SetLatencyFrames(2);
  late = Assets::InstantiateAsync(AssetReference{"Car"});
  EnterAtOnce(1);
  Frames(2);
  EXPECT_NE(kept.Result(), nullptr);
  EXPECT_EQ(dropped.Result(), nullptr);
  EXPECT_EQ(late.Status(), AsyncOperationStatus::Failed);
  std::vector<GameObject*> roots;
  SceneManager::GetActiveScene()->GetRootGameObjects(roots);
  // The kept car lives outside the active scene and the late one was never added, which leaves the
  // menu's own root alone.
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->name, "menu");
}

}  // namespace
}  // namespace hl
