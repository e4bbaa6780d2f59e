// The pause screen: the time scale it holds and gives back, the pause on focus loss, and the switches.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "race/BestRun.h"
#include "race_screens/PauseUI.h"
#include "support/RaceScreensFixture.h"

namespace hl {
namespace {

using testing::RaceScreensTest;

// The fixture puts a running level 2 race behind the pause screen and records each pause
// notification in order, so tests can check how often listeners were told as well as the final
// state.
class PauseScreen : public RaceScreensTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the race controller and the screens used below come from
    // it.
    RaceScreensTest::SetUp();
    PlayLevel(2);
    gm->IsGamePlayHalted = false;  // the race runs
    gm->onDidPause.Add(this, std::function<void(bool)>([this](bool p) { pauses.push_back(p); }));
  }
  void Frame() { engine.Frame(1.0f / 60.0f); }
  // This reads the profile back from disk, so it proves that a switch was saved and not just
  // changed in memory. A missing file gives an empty string, which makes the searches for a
  // setting fail.
  std::string SavedProfile() const {
    std::ifstream in(folder.File(GlobalManager::kFileName));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<bool> pauses;
};

// What the time scale is when the pause opens, what else sets it while paused, and what the race gets back.
TEST_F(PauseScreen, HoldsTimeFrozenAndGivesBackWhatItHeldOff) {
  struct Case {
    const char* name;
    float before;    // the time scale when the pause opens
    float meantime;  // set by someone else while paused (negative: nobody)
    float resumed;
  };
  const Case cases[] = {
      {"racing at full speed", 1.0f, -1.0f, 1.0f},
      {"airborne slow motion goes on until the landing", 0.8f, -1.0f, 0.8f},
      {"an ad overlay had frozen time and is still up", 0.0f, -1.0f, 0.0f},
      {"an ad overlay had frozen time and lets go while paused", 0.0f, 1.0f, 1.0f},
  };
  // All rows share one pause screen, so each must end resumed, and the recorded notifications are
  // cleared before the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pauses.clear();
    Time::SetTimeScale(c.before);
    pause->PauseGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Visible(pause));
    EXPECT_EQ(gm->state, GP_State::Pause);
    // Zero is a real time scale, so a negative value marks the rows where nobody interferes. In
    // the last row the 1 set here must be pushed back to 0 by the next frame, yet remembered as
    // the speed to resume with.
    if (c.meantime >= 0.0f) Time::SetTimeScale(c.meantime);
    Frame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "the game stays frozen behind the pause screen";
    const double before = Time::time();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_DOUBLE_EQ(Time::time(), before) << "no game time passes while paused";
    pause->ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), c.resumed);
    EXPECT_FALSE(Visible(pause));
    EXPECT_TRUE(hudCanvas->enabled());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  }
}

TEST_F(PauseScreen, PausingTwiceDoesNotLoseTheRaceSpeed) {
  pause->PauseGame();
  // A second pause that stored the current time scale would store the frozen 0, and resuming would
  // leave the race standing still. The focus loss that follows must be ignored for the same
  // reason.
  pause->PauseGame();  // a second tap on the pause button
  pause->OnApplicationFocus(false);
  EXPECT_EQ(pauses, (std::vector<bool>{true}));
  pause->ResumeGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // Resuming a race that already runs must not notify again, so the record still ends at one pause
  // and one resume.
  pause->ResumeGame();
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(PauseScreen, PausesItselfWhenTheWindowLosesFocusMidRace) {
  struct Case {
    const char* name;
    bool tutorialDone;
    bool halted;
    bool pauses;
  };
  const Case cases[] = {
      {"racing, tutorial done", true, false, true},
      {"the controls tutorial is still to come", false, false, false},
      {"the race is not running (start sequence, finish)", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    global.playerData.isArcadeUITutorialCompleted = c.tutorialDone;
    gm->IsGamePlayHalted = c.halted;
    // The HUD and the banner count are set back for each row, so that a change made by an earlier
    // row cannot pass for this one's.
    hudCanvas->SetEnabled(true);
    ads.bannersHidden = 0;
    pause->OnApplicationFocus(false);
    EXPECT_EQ(pause->IsPaused(), c.pauses);
    EXPECT_EQ(Visible(pause), c.pauses);
    EXPECT_EQ(hudCanvas->enabled(), !c.pauses);
    EXPECT_EQ(ads.bannersHidden, c.pauses ? 1 : 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.pauses ? 0.0f : 1.0f);
    pause->OnApplicationFocus(true);
    EXPECT_EQ(pause->IsPaused(), c.pauses) << "regaining focus does not resume by itself";
    // This also runs in the two rows that did not pause, where it must do nothing: the event list
    // below holds a single resume for all three rows.
    pause->ResumeGame();
  }
  // The focus pause shows no ad and logs no pause (only the resume that followed); the button's pause does.
  EXPECT_EQ(Events(), (std::vector<std::string>{"G_Resume_2"}));
  EXPECT_TRUE(ads.interstitialsShown.empty());
  ads.interstitialLoaded = true;
  // The last row left the race halted, and the button's pause still opens; the halted check
  // applies to losing focus.
  pause->PauseGame();
  EXPECT_EQ(ads.interstitialsShown, (std::vector<int>{1}));
  EXPECT_EQ(Events().back(), "G_Pause_2");
  pause->ResumeGame();
  EXPECT_EQ(Events().back(), "G_Resume_2");
}

TEST_F(PauseScreen, OpeningShowsTheSavedChoicesAsThePressedOptions) {
  // The choices are set before the screen opens because opening is what brings the buttons in line
  // with the profile. The chosen option is the one that can't be pressed.
  global.playerData.isSoundOn = false;
  global.playerData.isMusicOn = true;
  global.playerData.quality = QualitySetting::High;
  pause->PauseGame();
  EXPECT_TRUE(pause->SoundOn->interactable());
  EXPECT_FALSE(pause->SoundOff->interactable()) << "sound off is the choice";
  EXPECT_FALSE(pause->MusicOn->interactable());
  EXPECT_TRUE(pause->MusicOff->interactable());
  // The tick marks the choice by being moved under its button; index 2 is High.
  EXPECT_EQ(pause->TickImg->parent(), &pause->qualityBtns[2]->transform());
  EXPECT_FALSE(pause->qualityBtns[2]->interactable());
  EXPECT_TRUE(pause->qualityBtns[0]->interactable());
}

TEST_F(PauseScreen, SwitchesWriteTheProfileAtOnce) {
  pause->PauseGame();
  pause->ToggleSound(false);
  EXPECT_FALSE(global.playerData.isSoundOn);
  EXPECT_NE(SavedProfile().find("\"isSoundOn\": false"), std::string::npos) << SavedProfile();
  pause->ToggleMusic(false);
  EXPECT_NE(SavedProfile().find("\"isMusicOn\": false"), std::string::npos);
  // The rendering level is shared by the whole process, so it is kept here and put back after the
  // check, to leave other tests unaffected.
  const int rendering = QualitySettings::GetQualityLevel();
  pause->SetGraphicsQuality(0);
  EXPECT_EQ(global.playerData.quality, QualitySetting::Low);
  EXPECT_EQ(pause->TickImg->parent(), &pause->qualityBtns[0]->transform());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0) << "the race renders with the level chosen";
  EXPECT_EQ(global.Quality, QualitySetting::Low);
  QualitySettings::SetQualityLevel(rendering);
  // Not a quality: a warning, and the choice stays.
  pause->SetGraphicsQuality(3);
  // 3 and -1 lie just outside the range 0 to 2 on either side, so both ends of the range check are
  // exercised.
  pause->SetGraphicsQuality(-1);
  EXPECT_EQ(global.playerData.quality, QualitySetting::Low);
  EXPECT_EQ(pause->TickImg->parent(), &pause->qualityBtns[0]->transform());
}

// The ghost switch is a preference: it outlives the race and shows as chosen when the screen opens again.
TEST_F(PauseScreen, TheGhostSwitchIsKeptAsAPreference) {
  pause->PauseGame();
  EXPECT_FALSE(pause->GhostOn->interactable()) << "ghosts are on at first";
  pause->ToggleGhost(false);
  EXPECT_FALSE(BestRun::GhostsEnabled());
  // The fallback passed here is 1, so reading 0 shows that the choice was really stored.
  EXPECT_EQ(Prefs::GetInt(BestRun::kGhostsPref, 1), 0);
  pause->ResumeGame();
  pause->PauseGame();
  EXPECT_TRUE(pause->GhostOn->interactable());
  EXPECT_FALSE(pause->GhostOff->interactable());
  pause->ToggleGhost(true);
  EXPECT_TRUE(BestRun::GhostsEnabled());
}

TEST_F(PauseScreen, ClosingResumesWhenTheOutClipEnds) {
  pause->PauseGame();
  // The pause holds the time scale at 0, so a clip that ran on game time would not advance and the
  // screen could not finish closing.
  Frames(30, 1.0f / 60.0f);  // the in-clip plays in real time
  pause->No_Quit();
  EXPECT_TRUE(pause->IsPaused());
  Frames(30, 1.0f / 60.0f);
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_FALSE(Visible(pause));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseScreen, LeavingSetsFullSpeedAndTheFlow) {
  pause->PauseGame();
  pause->Restart();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(global.userFlow, UserFlow::restart);
  // While paused, a frame pushes the time scale back to 0. Running one after Restart shows that
  // leaving has ended that hold.
  Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "a pause that is left no longer holds the time";
  // The first way out wins: a later MainMenu must not replace the recorded restart flow.
  pause->MainMenu();  // already leaving
  EXPECT_EQ(global.userFlow, UserFlow::restart);
}

}  // namespace
}  // namespace hl
