// The menu's highlight tutorial: the dark layer fades in, then the screen's elements are lifted above it
// one at a time and put back where they were; a hidden tutorial ignores its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "menu/Tutorial_Upgrade.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

// The fixture makes two separate trees: a screen with three elements, each in a panel of its own,
// and a tutorial holding the dark layer and the parent that lifted elements move to. Tests read
// progress from where the elements hang, using Lifted.
class Tutorial_UpgradeTest : public EngineTest {
 protected:
  testing::TempDataFolder folder;
  std::vector<Transform*> homes;  // each element's own parent on the screen
  Tutorial_Upgrade* tutorial = nullptr;
  Transform* lifted = nullptr;

  void SetUp() override {
    engine.AddSystem<TweenSystem>();
    GameObject* screen = GameObject::Create("Screen");
    GameObject* root = GameObject::Create("Tutorial");
    // Inactive while it is wired, since enabling it starts the fade and the first step.
    root->SetActive(false);
    tutorial = root->AddComponent<Tutorial_Upgrade>();
    tutorial->BlackImage = GameObject::Create("Black", &root->transform())->AddComponent<Image>();
    tutorial->BlackImage->color = {0.0f, 0.0f, 0.0f, 0.0f};
    lifted = &GameObject::Create("Above", &root->transform())->transform();
    tutorial->TutorialParent = lifted;
    for (const char* name : {"Upgrade", "Buy", "Back"}) {
      // Separate panels make a return to the wrong parent visible; with one common panel, any
      // return would look right.
      Transform* home = &GameObject::Create(std::string(name) + "Panel", &screen->transform())->transform();
      homes.push_back(home);
      tutorial->StepsObjects.push_back(GameObject::Create(name, home));
    }
  }

  Transform* ParentOf(int step) const { return tutorial->StepsObjects[step]->transform().parent(); }
  // Which steps sit above the dark layer.
  std::vector<int> Lifted() const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(homes.size()); ++i) {
      // An element that is not lifted must be in its own panel, so every call also checks that
      // none was left somewhere else.
      if (ParentOf(i) == lifted)
        out.push_back(i);
      else
        EXPECT_EQ(ParentOf(i), homes[i]) << "step " << i << " is neither home nor lifted";
    }
    return out;
  }
  void Open() {
    tutorial->gameObject()->SetActive(true);
    Frames(55);  // 1.1 s: the fade is over
  }
};

TEST_F(Tutorial_UpgradeTest, TheDarkLayerFadesInThenStepsAreLiftedOneAtATime) {
  tutorial->gameObject()->SetActive(true);
  Frames(25);  // half way
  // The bounds are wide on purpose: the fade must be under way and short of its final 0.65,
  // whatever its exact curve.
  EXPECT_GT(tutorial->BlackImage->color.a, 0.05f);
  EXPECT_LT(tutorial->BlackImage->color.a, 0.6f);
  EXPECT_TRUE(Lifted().empty()) << "lifted before the fade ended";
  Frames(30);
  EXPECT_FLOAT_EQ(tutorial->BlackImage->color.a, 0.65f);
  EXPECT_EQ(Lifted(), std::vector<int>{0});
  // The tutorial remembers the lifted element's own parent, which it needs to put the element back
  // before it lifts the next.
  EXPECT_EQ(tutorial->PreviousObjectParents, homes[0]);

  tutorial->UpdateStep();
  EXPECT_EQ(Lifted(), std::vector<int>{1});
  EXPECT_EQ(tutorial->PreviousObjectParents, homes[1]);
  tutorial->UpdateStep();
  EXPECT_EQ(Lifted(), std::vector<int>{2});
  // The last step has no following step: it ends with CompleteTutrial.
  tutorial->UpdateStep();
  // The call changes nothing: element 2 stays lifted and the step number stays at 2 instead of
  // running past the list.
  EXPECT_EQ(Lifted(), std::vector<int>{2});
  EXPECT_EQ(tutorial->stepNO, 2);
  tutorial->CompleteTutrial();
  EXPECT_TRUE(Lifted().empty());
  // Completion counts the last step as done, so the number ends at 3, one past the last index.
  EXPECT_EQ(tutorial->stepNO, 3);
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  EXPECT_FALSE(Prefs::HasKey(Tutorial_Upgrade::kStepsPref)) << "the stored step is read, never written";
}

TEST_F(Tutorial_UpgradeTest, AHiddenTutorialIgnoresItsButtons) {
  // The object has never been enabled, so neither call may lift an element or advance the step.
  tutorial->UpdateStep();
  tutorial->CompleteTutrial();
  EXPECT_EQ(tutorial->stepNO, 0);
  EXPECT_TRUE(Lifted().empty());
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());

  Open();
  tutorial->UpdateStep();
  tutorial->gameObject()->SetActive(false);  // its screen closed mid-way
  EXPECT_TRUE(Lifted().empty()) << "the lifted element must go home with the tutorial";
  tutorial->UpdateStep();
  tutorial->CompleteTutrial();
  // Step 1 was reached before the hiding, and the two calls after it must leave the number alone.
  EXPECT_EQ(tutorial->stepNO, 1);
  EXPECT_TRUE(Lifted().empty());
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());

  // Every enabling starts again from the stored step.
  Open();
  EXPECT_EQ(tutorial->stepNO, 0);
  EXPECT_EQ(Lifted(), std::vector<int>{0});
}

TEST_F(Tutorial_UpgradeTest, TheStoredStepChoosesTheFirstHighlight) {
  struct Case {
    const char* what;
    int stored;  // -100: no preference
    int first;
    bool warned;
  };
  // With three elements the valid steps are 0 to 2. Both 3 and -1 fall back to step 0 with a
  // warning, while a missing preference gives 0 silently.
  const Case cases[] = {
      {"no preference", -100, 0, false},  {"step 1", 1, 1, false},   {"the last step", 2, 2, false},
      {"past the last step", 3, 0, true}, {"negative", -1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the value stored by the previous round, or the row without a preference would read
    // it.
    Prefs::DeleteKey(Tutorial_Upgrade::kStepsPref);
    if (c.stored != -100) Prefs::SetInt(Tutorial_Upgrade::kStepsPref, c.stored);
    Debug::ClearDiagnostics();
    Open();
    EXPECT_EQ(tutorial->stepNO, c.first);
    EXPECT_EQ(Lifted(), std::vector<int>{c.first});
    EXPECT_EQ(!Debug::Diagnostics().empty(), c.warned);
    // Also hides the tutorial, so the Open of the next round is a real enabling that reads the
    // preference again.
    tutorial->CompleteTutrial();
    EXPECT_TRUE(Lifted().empty());
  }
}

}  // namespace
}  // namespace hl
