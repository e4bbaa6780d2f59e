/*
 * Builds the mode and level panels by the same path: make the root, add the panel component to its
 * canvas object, fill in the looks, then create the buttons. Each button is stored in the
 * component's own list and also returned to the caller, and its press handler carries the index it
 * has in that list. The mode cards are sorted by walking the chain of DependentMode links. The
 * first-run highlight is made last in both, because it has to lie over the parts already on the
 * panel.
 */
#include "content/menu/SelectionScreensBuilder.h"

#include <algorithm>
#include <string>

#include "content/RaceScreensLook.h"
#include "content/menu/MenuScreenOrder.h"
#include "content/menu/MenuShellLook.h"
#include "content/ui/GameSprites.h"
#include "menu/LevelSelection.h"
#include "menu/ModeNames.h"
#include "menu/ModeSelection.h"
#include "menu/Tutorial_Upgrade.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/ModeCatalog.h"

namespace hl {

using namespace screens;
using menu_look::OnPress;

namespace {

constexpr float kTitleY = 175.0f;
// A button 160 wide centred on x -470 has its left edge at -550, exactly kSafeLeft. SHOP uses the
// mirrored x, so its right edge lands on kSafeRight; widening either means moving this point
// inwards.
constexpr Vector2 kBackAt{-470.0f, -265.0f};
constexpr float kBackWidth = 160.0f;

// The pitch leaves 12 units between cards.
constexpr float kCardWidth = 260.0f, kCardHeight = 330.0f, kCardPitch = 272.0f, kCardY = -10.0f;

constexpr float kRowWidth = 1100.0f, kRowHeight = 230.0f, kRowY = -20.0f;
// The pitch leaves 10 units between buttons. Six of them need 6 * 180 + 2 * 10 = 1100 units, which
// is exactly kRowWidth, so a seventh level is the first that needs scrolling.
constexpr float kLevelWidth = 170.0f, kLevelHeight = 200.0f, kLevelPitch = 180.0f, kRowPadding = 10.0f;
constexpr Color kLockShade{0.0f, 0.0f, 0.0f, 0.45f};
// A locked card or level keeps a solid face, darker than an open one, so that it reads over the showroom.
constexpr Color kLockedFace{0.62f, 0.62f, 0.68f, 1.0f};

Button* MakeBack(Transform& panel) {
  return MakeIconButton("Back", panel, At(kBackAt.x, kBackAt.y, kBackWidth, kTouch), "BACK",
                        sprite::kArrowLeft, kNeutral, 28);
}
Button* MakeShop(Transform& panel) {
  return MakeIconButton("Shop", panel, At(-kBackAt.x, kBackAt.y, kBackWidth, kTouch), "SHOP", sprite::kGold,
                        kWin, 28);
}

// The entries are filled by position, so the order of the values has to follow the fields of
// ModeActivity.
void SetModeLooks(ModeSelection& s) {
  s.ActiveSettings = ModeActivity{kText, sprite::kBar, "COMPLETED", "PLAY"};
  s.InActiveSettings = ModeActivity{kMuted, sprite::kPanel, "WIN THE MODE BEFORE", "LOCKED"};
}

// Creates the card with placeholder texts and hands its parts back in the Mode_PH; the status and
// select labels start empty. A null mode gives a card without a title instead of a crash.
Mode_PH BuildCard(Transform& panel, int index, Mode_SO* mode) {
  // Centres a row of four on the panel: indexes 0 to 3 give x -408, -136, 136 and 408, so the
  // outer edges are at -538 and 538, inside the safe area. The 1.5 is the middle of four indexes
  // and has to change with the number of modes.
  const float x = (static_cast<float>(index) - 1.5f) * kCardPitch;
  Mode_PH card;
  card.Mode = mode;
  card.Btn = ui::MakeButton("Mode" + std::to_string(index + 1), panel, At(x, kCardY, kCardWidth, kCardHeight),
                            "", kRow, kText, sprite::kButton);
  card.Btn->colors.disabledColor = kLockedFace;
  Transform& c = card.Btn->transform();
  card.TitleTxt =
      ui::MakeText("TitleTxt", c, At(0.0f, 115.0f, 240.0f, 76.0f), mode ? ModeDisplayName(mode->Type) : "",
                   28, kText, TextAnchor::MiddleCenter, true);
  card.Progress_bg = ui::MakeImage("Progress_bg", c, At(0.0f, 15.0f, 210.0f, 84.0f), kNeutral, sprite::kBar);
  card.ProgressVal = MakeLabel("ProgressVal", c, At(0.0f, 15.0f, 200.0f, 76.0f), "0%", 54, kText, true);
  card.ModeStatusVal = MakeLabel("ModeStatusVal", c, At(0.0f, -55.0f, 240.0f, 34.0f), "", 20, kMuted);
  card.SelectText = MakeLabel("SelectText", c, At(0.0f, -115.0f, 240.0f, 44.0f), "", 22, kWin, true);
  // Created after the labels so that it shades them, and the lock is its child, so switching
  // LockPanel on or off handles both together.
  Image* shade = ui::MakeStretchedImage("LockPanel", c, kLockShade, sprite::kButton);
  // Beside the percentage, which stays readable.
  MakeIcon("Lock", shade->transform(), At(-75.0f, 15.0f, 56.0f, 56.0f), sprite::kLock);
  card.LockPanel = shade->gameObject();
  return card;
}

// Also filled by position, one entry per status. The ring and button sprites are the same in all
// three, so the statuses differ only in the flag, the caption and the colours.
void SetLevelLooks(LevelSelection& s) {
  s.LevelStatusSettings = {
      LevelActivity{LevelBtnStatus::Locked, false, "LOCKED", kMuted, kMuted, sprite::kRing, sprite::kButton},
      LevelActivity{LevelBtnStatus::Unlocked, true, "PLAYED", kGo, kText, sprite::kRing, sprite::kButton},
      LevelActivity{LevelBtnStatus::Recent, true, "PLAY", kWin, kWin, sprite::kRing, sprite::kButton},
  };
}

LevelSelection_PH BuildLevelButton(Transform& content, int index) {
  // Measured from the content's left edge to the button's centre: index 0 gives 10 + 90 = 100 and
  // index 1 gives 280. The content can therefore become wider without moving the buttons.
  const float x = kRowPadding + kLevelPitch * static_cast<float>(index) + kLevelPitch * 0.5f;
  LevelSelection_PH b;
  b.Btn = ui::MakeButton("Level" + std::to_string(index + 1), content,
                         ui::Place{{0.0f, 0.5f}, {x, 0.0f}, {kLevelWidth, kLevelHeight}, {0.5f, 0.5f}}, "",
                         kRow, kText, sprite::kButton);
  b.Btn->colors.disabledColor = kLockedFace;
  Transform& t = b.Btn->transform();
  b.Boundary = ui::MakeImage("Boundary", t, At(0.0f, 25.0f, 116.0f, 116.0f), kAccent, sprite::kRing);
  b.Boundary->type = Image::Type::Simple;
  b.LevelNo =
      MakeLabel("LevelNo", t, At(0.0f, 25.0f, 100.0f, 70.0f), std::to_string(index + 1), 52, kText, true);
  b.LevelStatus = MakeLabel("LevelStatus", t, At(0.0f, -52.0f, 160.0f, 30.0f), "", 24, kText, true);
  b.Lock = MakeIcon("Lock", t, At(56.0f, 72.0f, 44.0f, 44.0f), sprite::kLock);
  // The best run along the bottom, hidden until there is one: its stars and its time.
  b.BestTime = MakeLabel("BestTime", t, At(40.0f, -82.0f, 90.0f, 26.0f), "", 20, kMuted, true);
  b.BestTime->gameObject()->SetActive(false);
  // The stars sit edge to edge at x -62, -40 and -18, ending at -7, just left of the time label,
  // which starts at -5. BestStars is written at indexes 0 to 2, so it needs room for three.
  for (int i = 0; i < 3; ++i) {
    Image* star = MakeIcon("BestStar" + std::to_string(i + 1), t,
                           At(-62.0f + 22.0f * static_cast<float>(i), -82.0f, 22.0f, 22.0f), sprite::kStar);
    star->gameObject()->SetActive(false);
    b.BestStars[static_cast<std::size_t>(i)] = star;
  }
  return b;
}

}  // namespace

// Puts each mode before the one it opens, whatever the catalogue's order. With a catalogue of C,
// A, B where A opens B and B opens C, the walk skips C, starts at A and returns A, B, C. Null
// entries are dropped, and no mode appears twice.
std::vector<Mode_SO*> ModesInUnlockOrder(const ModeCatalog& modes) {
  std::vector<Mode_SO*> all, out;
  for (const auto& m : modes.Modes())
    if (m) all.push_back(m.get());
  // DependentMode points forward, to the mode that this one opens; a mode that is nobody's
  // DependentMode is the start of a chain.
  auto opened = [&](const Mode_SO* m) {
    return std::any_of(all.begin(), all.end(), [m](const Mode_SO* o) { return o->DependentMode == m; });
  };
  auto placed = [&](const Mode_SO* m) { return std::find(out.begin(), out.end(), m) != out.end(); };
  for (Mode_SO* start : all) {
    if (opened(start)) continue;
    // The placed check ends the walk where two chains join, and also keeps it from running forever
    // when a chain leads into a ring.
    for (Mode_SO* m = start; m && !placed(m); m = m->DependentMode) out.push_back(m);
  }
  for (Mode_SO* m : all)  // a ring of modes opening each other has no start: keep catalogue order
    if (!placed(m)) out.push_back(m);
  return out;
}

// Gives 0 for an empty catalogue, which makes a level panel without buttons if it is passed on to
// BuildLevelSelection.
int MostLevels(const ModeCatalog& modes) {
  int most = 0;
  for (const auto& m : modes.Modes())
    if (m) most = std::max(most, m->TotalLevels);
  return most;
}

// The position of a card, not the catalogue index, is what its press passes to GoToLevelSelection,
// so s->Modes has to keep the order it is filled in here.
ModeSelectionScreen BuildModeSelection(const ModeCatalog& modes, bool withShop) {
  menu_look::PanelRoot root = menu_look::MakePanelRoot("ModeSelection", MenuScreenOrder::kPanel);
  ModeSelectionScreen out;
  ModeSelection* s = out.panel = root.canvas->gameObject()->AddComponent<ModeSelection>();
  menu_look::SetUpPanel(*s, root, ModeSelection::kInClip, ModeSelection::kOutClip);
  SetModeLooks(*s);
  Transform& panel = root.panel->transform();
  MakeLabel("Title", panel, At(0.0f, kTitleY, 600.0f, 60.0f), "SELECT MODE", 48, kText, true);
  const std::vector<Mode_SO*> order = ModesInUnlockOrder(modes);
  for (std::size_t i = 0; i < order.size(); ++i) {
    s->Modes.push_back(BuildCard(panel, static_cast<int>(i), order[i]));
    Button* card = s->Modes.back().Btn;
    OnPress(*card, s, [s, i] { s->GoToLevelSelection(static_cast<int>(i)); });
    out.cards.push_back(card);
  }
  out.back = MakeBack(panel);
  OnPress(*out.back, s, [s] { s->BackToGarage(); });
  if (withShop) {
    out.shop = MakeShop(panel);
    OnPress(*out.shop, s, [s] { s->OpenShopFromModeSelectin(); });
  }
  // The highlight needs a first card to lift, so without modes none is made and TutorialImage is
  // left as it was.
  if (!out.cards.empty())
    s->TutorialImage =
        menu_look::MakeHighlight(*root.panel, *out.cards.front()->gameObject(), {out.cards.front()})
            ->gameObject();
  return out;
}

// The row is built once with a fixed number of buttons and without knowing the mode, so the mode's
// name stays empty here.
LevelSelectionScreen BuildLevelSelection(int buttons, bool withShop) {
  menu_look::PanelRoot root = menu_look::MakePanelRoot("LevelSelection", MenuScreenOrder::kPanel);
  LevelSelectionScreen out;
  LevelSelection* s = out.panel = root.canvas->gameObject()->AddComponent<LevelSelection>();
  menu_look::SetUpPanel(*s, root, LevelSelection::kInClip, LevelSelection::kOutClip);
  SetLevelLooks(*s);
  Transform& panel = root.panel->transform();
  MakeLabel("Title", panel, At(0.0f, kTitleY, 600.0f, 60.0f), "SELECT LEVEL", 48, kText, true);
  s->ModeNameTxt = MakeLabel("ModeName", panel, At(0.0f, 128.0f, 600.0f, 40.0f), "", 28, kMuted, true);

  RectTransform* view = ui::MakeRect("LevelRow", panel, At(0.0f, kRowY, kRowWidth, kRowHeight));
  RectTransform* content =
      ui::MakeRect("Content", view->transform(),
                   ui::Place{{0.0f, 0.5f}, {0.0f, 0.0f}, {kRowWidth, kRowHeight}, {0.0f, 0.5f}});
  // Clear, but it takes a drag that starts between two buttons.
  content->gameObject()->AddComponentWith<Image>([](Image& i) { i.color = Color{0.0f, 0.0f, 0.0f, 0.0f}; });
  s->scrollRect = view->gameObject()->AddComponentWith<ScrollRect>([&](ScrollRect& r) {
    r.content = content;
    r.viewport = view;
    r.horizontal = true;
    r.vertical = false;
    r.movementType = ScrollRect::MovementType::Clamped;
  });
  // The panel gets the same spacing that BuildLevelButton placed the buttons with, so a change to
  // the constants reaches both.
  s->ButtonPitch = kLevelPitch;
  s->RowPadding = kRowPadding;
  for (int i = 0; i < buttons; ++i) {
    s->LevelBtns.push_back(BuildLevelButton(content->transform(), i));
    Button* b = s->LevelBtns.back().Btn;
    // Levels are numbered from 1 while the list starts at 0, so the first button loads level 1.
    OnPress(*b, s, [s, i] { s->LoadLevel(i + 1); });
    out.levels.push_back(b);
  }
  out.back = MakeBack(panel);
  OnPress(*out.back, s, [s] { s->BackToModeSelection(); });
  if (withShop) {
    out.shop = MakeShop(panel);
    OnPress(*out.shop, s, [s] { s->OpenShopFromLevelSelectin(); });
  }
  // The whole row is lifted rather than one button, because the highlighted element must be a
  // direct child of the panel; a press of any level button ends the hint.
  s->TutorialImage = menu_look::MakeHighlight(*root.panel, *view->gameObject(), out.levels)->gameObject();
  return out;
}

}  // namespace hl
