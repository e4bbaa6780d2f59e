// The result screen as it opens: the win and loss screens, the reward table with its totals and the looks.
#include "race_screens/CompleteUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race/RaceReport.h"
#include "race_screens/KeepClear.h"
#include "race_screens/ScreenAds.h"
#include "services/AnalyicsManager.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {
constexpr float kSilverCountSeconds = 2.0f;
constexpr float kGoldCountSeconds = 1.5f;

// This helper and the three below skip a missing widget, so a layout without some of them still
// opens.
void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
void SetSprite(Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}
void SetTint(Image* image, const Color& color) {
  if (image) image->color = color;
}
void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

const int CompleteUI::InAnim = AnimationHash(CompleteUI::kInClip);
const int CompleteUI::OutAnim = AnimationHash(CompleteUI::kOutClip);

// An assigned GM wins over the singleton. The result can still be null, so callers test it.
GameManager* CompleteUI::Manager() const { return GM ? GM : GameManager::Instance; }
ScreenAds& CompleteUI::ads() const { return Ads ? *Ads : ScreenAds::Facade(); }

// Supplies the level suffix of the analytics names, such as "Complete_Screen7"; without a profile
// it is "0".
std::string CompleteUI::LevelText() const {
  GameManager* gm = Manager();
  return gm && gm->globalManager ? std::to_string(gm->globalManager->CurrentLevel) : "0";
}

void CompleteUI::LogEvent(const std::string& name) const {
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(name);
}

// The values are positional: silver before gold, for stars, stunts, air time and drift. The order
// must match the fields of RewardRates, because a swapped pair would still compile and pay
// wrongly.
RewardRates CompleteUI::Rates() const {
  return RewardRates{perStar_Silver,       perStar_Gold,       perSecStunt_Silver, perSecStunt_Gold,
                     perSecAirTime_Silver, perSecAirTime_Gold, perSecDrift_Silver, perSecDrift_Gold};
}

// Hashes the clip names directly instead of reading InAnim and OutAnim, so the base class does not
// depend on those statics being initialised already.
CompleteUI::CompleteUI() : Menu(MenuPanels::Complete, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

void CompleteUI::ShowCompleteUI(RaceManager_QV* RM) {
  ++completeShown;
  if (canvas) canvas->SetEnabled(true);
  Race = RM;
  // A repeated call still counts, enables the canvas and takes the new race, but stops here. Going
  // on would credit the rewards to the profile again.
  if (OnlyOnce) return;
  OnlyOnce = true;
  LogEvent("Complete_Screen" + LevelText());
  if (Complete_Stats_Panel) Complete_Stats_Panel->SetEnabled(false);
  if (GameManager* gm = Manager()) gm->state = GP_State::Complete;
  SetActive(FailNotification, false);
  // Must come before SetRaceResutPanelUI, which lights the stars from the starsCollected value set
  // here.
  ShowRewardStats(true);
  SetRaceResutPanelUI(true);
  LogEvent("ClaimReward_" + LevelText());
  ShowLargeBanner();
  SetActive(DoubleRewardPanel, ads().IsRewardedLoaded());
}

// Without a bannerRoom the banner is shown unconditionally; with one, Place decides whether it
// fits.
void CompleteUI::ShowLargeBanner() {
  if (!bannerRoom || bannerRoom->Place())
    ads().ShowBanner(BannerType::LargeBannerType);
  else
    ads().HideBanners();  // no room beside it: the panel's buttons come first
}

void CompleteUI::ShowGameFailUI(RaceManager_QV* RM) {
  ++failShown;
  if (canvas) canvas->SetEnabled(true);
  Race = RM;
  GameManager* gm = Manager();
  if (gm && gm->vfx_obj) gm->vfx_obj->ToggleEngineSound(false);
  const GlobalManager* global = gm ? gm->globalManager : nullptr;
  const Mode_SO* mode = global ? global->CurrentMode : nullptr;
  // With five levels unlocked, losing level 5 offers the skip if a rewarded video is loaded, and
  // otherwise the fail notification. Losing level 3 offers Next. The skip and Next can never both
  // show, as one needs the levels equal and the other a lower one.
  const bool newest = mode && global->CurrentLevel == mode->_data.LevelsUnlocked;
  const bool skip = newest && ads().IsRewardedLoaded();
  // Next is offered after a loss only when the next level is already open: a lost race unlocks nothing.
  const bool next = mode && global->CurrentLevel < mode->_data.LevelsUnlocked;
  SetActive(SkipLevelPanel, skip);
  SetActive(Fail_Next_btn, next);
  SetActive(FailNotification, !skip && !next);
  SetActive(DoubleRewardPanel, false);
  SetRaceResutPanelUI(false);
  ShowRewardStats(false);
  if (gm) gm->state = GP_State::Fail;
  ShowLargeBanner();
  if (ads().IsInterstitialLoaded()) ads().ShowInterstitial(0);
}

// An empty label or amount means the authored text stays. The silver and gold figures are always
// written, zero included.
void CompleteUI::WriteRow(RewardRow& row, const RewardLine& line) {
  if (!line.label.empty()) SetText(row.Name_val, line.label);
  if (!line.amount.empty()) SetText(row.Amount, line.amount);
  SetText(row.TotalSilver, std::to_string(line.silver));
  SetText(row.TotalGold, std::to_string(line.gold));
}

// Computes the reward table, fills the rows, starts the counting totals, pays the profile and
// reports, in that order. Race must be set first, as both callers do; without it the time and star
// target keep their defaults. A loss runs the same path and pays whatever the table totals. Each
// call pays, so this cannot be used merely to refresh the screen.
void CompleteUI::ShowRewardStats(bool IsLevelCompleteCallTemp) {
  totalsilver = totalgold = 0;
  IsLevelCompleteCall = IsLevelCompleteCallTemp;
  GameManager* gm = Manager();
  const GlobalManager* global = gm ? gm->globalManager : nullptr;
  const Mode_SO* mode = global ? global->CurrentMode : nullptr;

  RewardInputs in;
  in.won = IsLevelCompleteCallTemp;
  if (mode) in.mode = mode->Type;
  if (gm) {
    in.levelSilver = gm->ra.SilverReward;
    in.levelGold = gm->ra.GoldReward;
    in.totalDrift = gm->TotalDrift;
    in.totalStunts = gm->TotalStunts;
    in.totalAirTime = gm->TotalAirTime;
  }
  if (Race) {
    in.timeTaken = RaceTimeTaken(*Race, gm ? gm->Timer : 0.0f);
    in.star3Target = Race->Star3Target;
  }
  // Kept in a member because ReportRewards reads the same table for its rows and stars.
  shown = ComputeRaceRewards(in, Rates());
  const RewardTable& table = shown;

  const std::string& rowBg = IsLevelCompleteCallTemp ? Complete_items.Row_bg : Fail_items.Row_bg;
  // The loop runs over the widgets, so the table needs at least as many lines as there are reward
  // rows.
  for (std::size_t i = 0; i < reward.size(); ++i) {
    SetSprite(reward[i].Panel, rowBg);
    WriteRow(reward[i], table.lines[i]);
  }
  // After a loss the count stays at the zero that SetRaceResutPanelUI has put there.
  if (IsLevelCompleteCallTemp) starsCollected = table.stars;
  totalsilver = table.silver;
  totalgold = table.gold;
  CountTotals(0, totalsilver, 0, totalgold);
  if (GlobalManager* profile = gm ? gm->globalManager : nullptr) {
    profile->AddSilver(totalsilver);
    profile->AddGold(totalgold);
  }
  // Set before the report, which copies this flag.
  credited = true;
  ReportRewards();
}

void CompleteUI::CountTotals(int silverFrom, int silverTo, int goldFrom, int goldTo) {
  // Counted in real time: the finish may have left the game in slow motion, or an ad may freeze it.
  if (TotalSilverVal) {
    // A count still running on this text would keep writing its own numbers over the new one.
    Tweens::KillTarget(*TotalSilverVal);
    Tweens::CountText(*TotalSilverVal, silverFrom, silverTo, kSilverCountSeconds).SetUpdate(true);
  }
  if (TotalGoldVal) {
    Tweens::KillTarget(*TotalGoldVal);
    Tweens::CountText(*TotalGoldVal, goldFrom, goldTo, kGoldCountSeconds).SetUpdate(true);
  }
}

// Both halves of the second ribbon share one sprite. The accent tints the ribbons and the top
// background, while the main and panel backgrounds keep their colours.
void CompleteUI::ApplyLook(const GameResult_UI& look) {
  SetSprite(Bg_PH, look.Bg);
  SetSprite(Ribbon1, look.Ribbon1);
  SetSprite(Ribbon2_1, look.Ribbon2);
  SetSprite(Ribbon2_2, look.Ribbon2);
  SetSprite(PanelBG_PH, look.Panel_bg);
  SetSprite(TopBg, look.TopBg);
  SetTint(Ribbon1, look.accent);
  SetTint(Ribbon2_1, look.accent);
  SetTint(Ribbon2_2, look.accent);
  SetTint(TopBg, look.accent);
  SetText(Title, look.Title);
  SetText(SmallTitle, look.smallTitle);
}

// Opens the panel with its entry animation and switches the buttons and look to the win or loss
// set. For a win, starsCollected must already be final; for a loss it is cleared here.
void CompleteUI::SetRaceResutPanelUI(bool isLevelCompleted) {
  SetEnabled(true);
  if (_animation) {
    _animation->SetEnabled(true);
    _animation->Play(InAnim);
  }
  SetActive(Complete_btns, isLevelCompleted);
  SetActive(Fail_btns, !isLevelCompleted);
  if (isLevelCompleted) {
    ApplyLook(Complete_items);
  } else {
    ApplyLook(Fail_items);
    starsCollected = 0;
  }
  GameManager* gm = Manager();
  const GlobalManager* global = gm ? gm->globalManager : nullptr;
  // Arcade shows the finishing place where other modes show stars. A missing profile or mode
  // counts as not arcade.
  const bool arcade = global && global->CurrentMode && global->CurrentMode->Type == ModeType::Arcade;
  SetActive(positionPanel, arcade);
  SetActive(StarPanel, !arcade);
  // Every star is set either way, so none stays lit from before: with two collected, indexes 0 and
  // 1 go on and the rest off.
  if (!arcade)
    for (std::size_t i = 0; i < Stars.size(); ++i) SetActive(Stars[i], static_cast<int>(i) < starsCollected);
  if (gm && gm->positionmanager)
    SetText(RacePosVal, PositionManager::Ordinal(gm->positionmanager->PlayerPosition));
}

// Builds the report afresh from the current state, so a later call with doubled set replaces the
// manager's earlier copy. It needs a manager, whose report supplies the mode and level that find
// the logged race.
void CompleteUI::ReportRewards() {
  GameManager* gm = Manager();
  if (!gm) return;
  RaceRewardsReport out;
  out.credited = credited;
  for (std::size_t i = 0; i < reward.size(); ++i) {
    RewardReportRow line;
    // The texts as the player reads them, authored ones included.
    line.label = reward[i].Name_val ? reward[i].Name_val->text : shown.lines[i].label;
    line.amount = reward[i].Amount ? reward[i].Amount->text : shown.lines[i].amount;
    line.silver = shown.lines[i].silver;
    line.gold = shown.lines[i].gold;
    out.rows.push_back(std::move(line));
  }
  out.stars = shown.stars;
  out.doubled = doubled;
  // The totals stay undoubled in the members and are doubled only here: 300 silver is reported as
  // 600. The rows above keep their single amounts.
  out.silver = doubled ? 2 * totalsilver : totalsilver;
  out.gold = doubled ? 2 * totalgold : totalgold;
  // The manager's copy and the log are separate records, so both are updated. With no matching
  // race in the log, only the manager's copy holds the rewards.
  gm->report.rewards = out;
  RaceReportLog::RecordRewards(gm->report.mode, gm->report.level, out);
}

}  // namespace hl
