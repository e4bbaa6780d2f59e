/*
 * Builds the garage and customization panels as two full-screen canvases and binds each of their
 * buttons to a method of the panel it serves. Registration comes first, since the widgets name
 * sprites and the garage names car models by key. The garage is built before the customization
 * because the latter takes a reference to it; the link the other way is set once both exist. Both
 * panels play their sounds through one shared audio manager. Category and item buttons carry only
 * an index, which Customization uses to tell which one was pressed.
 */
#include "content/menu/GarageScreensBuilder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "cameras/MainMenuCameraControl.h"
#include "content/GameData.h"
#include "content/RaceScreensLook.h"
#include "content/audio/GameAudio.h"
#include "content/menu/GarageIcons.h"
#include "content/menu/MenuScreenOrder.h"
#include "content/menu/ShowroomBuilder.h"
#include "content/ui/GameSprites.h"
#include "menu/CustItemBtn.h"
#include "menu/Customization.h"
#include "menu/Garage.h"
#include "platform/assets/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/GlobalAudioManager.h"

namespace hl {

using namespace screens;

namespace {

// Clear of the top bar: the balances stack two deep at the top left, the fuel and the shop button under it
// at the top right.
constexpr float kTopLeftClear = 130.0f;
constexpr float kTopRightClear = 162.0f;
constexpr float kMargin = 16.0f;
constexpr float kGap = 12.0f;
constexpr float kCategoryWidth = 220.0f;
constexpr float kItemWidth = 100.0f;
constexpr float kItemHeight = 132.0f;
constexpr float kItemGap = 5.0f;

// A place by a corner or edge of the parent (anchor and pivot the same point).
ui::Place Corner(Vector2 anchor, Vector2 offset, Vector2 size) {
  // The anchor is also the pivot, so the offset is the inset from that corner to the same corner
  // of the rectangle. With y pointing up, {1, 0} with offset {-16, 16} lies 16 units inside the
  // bottom right corner, whatever the size.
  return ui::Place{anchor, offset, size, anchor};
}

void PlayClick() {
  // Without an audio manager the press is silent but its action still runs.
  if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_BtnClick();
}

// Every press clicks, then does what the button is for.
void OnTap(Button* button, Object* owner, std::function<void()> action) {
  // The action is moved into the listener and outlives this call, so it may capture a panel
  // component or a copied value, but not a local of the builder.
  button->onClick.Add(owner, [action = std::move(action)] {
    PlayClick();
    action();
  });
}

// The canvas object carries the animator and, later, the panel's component; the parts hang under
// the stretched child `panel`, which the open and close clips are given to work on.
struct PanelRoot {
  Canvas* canvas = nullptr;
  Animator* animator = nullptr;
  RectTransform* panel = nullptr;
};

// A full-screen panel with nothing behind its parts, so the showroom shows through and a drag outside
// them turns the view.
PanelRoot MakePanel(const std::string& name) {
  PanelRoot root;
  root.canvas = ui::MakeScreenCanvas(name, MenuScreenOrder::kPanel);
  GameObject& object = *root.canvas->gameObject();
  object.AddComponent<CanvasGroup>();
  // Unscaled time lets the clips play to their end even while game time is slowed or stopped.
  root.animator = object.AddComponentWith<Animator>(
      [](Animator& a) { a.updateMode = Animator::UpdateMode::UnscaledTime; });
  root.panel = ui::MakeStretched("Panel", object.transform());
  // The panel starts hidden.
  root.canvas->SetEnabled(false);
  return root;
}

// Works for a panel class that has kInClip, kOutClip and DeInitialize besides the three fields
// filled below. The component must already have been added, as the clips' end event calls back
// into it.
template <class P>
void AddClips(PanelRoot& root, P* panel) {
  // The event holds a Ref and tests it when it fires, so a clip that ends after the panel is gone
  // calls nothing.
  Ref<P> owner(panel);
  AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, P::kInClip, P::kOutClip, [owner] {
    if (P* p = owner.Get()) p->DeInitialize();
  });
  panel->canvas = root.canvas;
  panel->Panel = root.panel->gameObject();
  panel->_animation = root.animator;
}

// Track and fill share one place and sprite, and the fill is made second so that it covers the
// track. Filling runs from the left: an amount of 0.5 shows the left 100 of its 200 units. The
// caption spans x -170 to -30 and the bar -30 to 170, so neither can widen without moving the
// other.
Image* MakeStatRow(Transform& plate, float y, const char* caption) {
  MakeLabel(std::string(caption) + "Caption", plate, At(-100.0f, y, 140.0f, 30.0f), caption, 20, kMuted, true,
            TextAnchor::MiddleLeft);
  ui::MakeImage(std::string(caption) + "Track", plate, At(70.0f, y, 200.0f, 16.0f), kRow, sprite::kBar);
  Image* fill =
      ui::MakeImage(std::string(caption) + "Fill", plate, At(70.0f, y, 200.0f, 16.0f), kAccent, sprite::kBar);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillOrigin = Image::kOriginLeft;
  fill->SetFillAmount(0.0f);
  return fill;
}

// The texts stay empty and the bars at zero until Garage writes to the pointers stored here. The
// stat rows are 30 units apart, the height of their captions; the last one ends at -87, inside the
// plate's lower edge at -94.
void BuildCarInfo(Transform& panel, Garage& g) {
  const Vector2 size{380.0f, 188.0f};
  RectTransform* info = ui::MakeRect("CarInfo", panel, Corner({0.0f, 1.0f}, {kMargin, -kTopLeftClear}, size));
  MakePlate("CarInfoPlate", info->transform(), size, kPlate);
  Transform& t = info->transform();
  g.CarName =
      MakeLabel("CarName", t, At(0.0f, 58.0f, 340.0f, 48.0f), "", 36, kText, true, TextAnchor::MiddleLeft);
  g.carClassName =
      MakeLabel("CarClass", t, At(0.0f, 22.0f, 340.0f, 30.0f), "", 24, kWin, true, TextAnchor::MiddleLeft);
  g.SpeedFiller = MakeStatRow(t, -12.0f, "SPEED");
  g.AccelerationFiller = MakeStatRow(t, -42.0f, "ACCEL");
  g.HandlingFiller = MakeStatRow(t, -72.0f, "HANDLING");
}

void BuildPrices(Transform& buy, Garage& g) {
  // The price column is the left part of the 640-wide buy plate: icons span -292 to -256 and
  // numbers -254 to -114. BUY begins at -103 and the video button at 55, so a wider price label
  // would run into BUY.
  const float x = -204.0f;
  MakeIcon("SilverIcon", buy, At(x - 70.0f, 24.0f, 36.0f, 36.0f), sprite::kSilver);
  g.SilverPriceTxt = MakeLabel("SilverPrice", buy, At(x + 20.0f, 24.0f, 140.0f, 40.0f), "0", 30, kText, true,
                               TextAnchor::MiddleLeft);
  MakeIcon("GoldIcon", buy, At(x - 70.0f, -24.0f, 36.0f, 36.0f), sprite::kGold);
  g.GoldPriceVal = MakeLabel("GoldPrice", buy, At(x + 20.0f, -24.0f, 140.0f, 40.0f), "0", 30, kWin, true,
                             TextAnchor::MiddleLeft);
}

void BuildGarageButtons(Transform& panel, Garage& g) {
  // Arrows, PLAY, CUSTOMIZE and the buy plate share this parent, so one switch can hide them
  // together. It is stretched over the panel, which keeps the corner offsets measured from the
  // panel's own edges.
  GameObject* selector = ui::MakeStretched("SelectorBtns", panel)->gameObject();
  g.SelectorBtns = selector;
  Transform& s = selector->transform();
  // Lowered by 80 to pass under the car info: on a panel 720 high the arrows span 380 to 500 from
  // the top, while the info plate ends at 318.
  g.PreviousBtn = MakeIconButton("PreviousBtn", s, Corner({0.0f, 0.5f}, {kMargin, -80.0f}, {96.0f, 120.0f}),
                                 "", sprite::kArrowLeft, kNeutral);
  g.NextBtn = MakeIconButton("NextBtn", s, Corner({1.0f, 0.5f}, {-kMargin, -80.0f}, {96.0f, 120.0f}), "",
                             sprite::kArrowRight, kNeutral);
  // `g` refers to the Garage component itself, so the listeners stay valid after this function
  // returns, for as long as that component exists.
  OnTap(g.PreviousBtn, &g, [&g] { g.PreviousCar(); });
  OnTap(g.NextBtn, &g, [&g] { g.NextCar(); });

  Button* play =
      MakeIconButton("PlayBtn", s, Corner({1.0f, 0.0f}, {-kMargin, kMargin}, {220.0f, kTouch + 8.0f}), "PLAY",
                     sprite::kPlay, kGo);
  play->keyboardFirst = true;
  Button* customize = MakeIconButton(
      "CustomizeBtn", s, Corner({1.0f, 0.0f}, {-kMargin - 220.0f - kGap, kMargin}, {270.0f, kTouch + 8.0f}),
      "CUSTOMIZE", "garage_paint", kAccent, 28);
  // Must be set before BuildGaragePanel makes the first-run hint, which is parented to this
  // object.
  g.PlayBtn = play->gameObject();
  g.CutomizeBtn = customize->gameObject();
  OnTap(play, &g, [&g] { g.OpenModeSelection(); });
  OnTap(customize, &g, [&g] { g.OpenCustomize(); });

  const Vector2 buySize{640.0f, 116.0f};
  // Takes the same corner as PLAY and CUSTOMIZE and covers both: it reaches 656 units in from the
  // right edge, they reach 518. It is therefore an alternative to them and should not be active at
  // the same time.
  RectTransform* buy = ui::MakeRect("BuyPortion", s, Corner({1.0f, 0.0f}, {-kMargin, kMargin}, buySize));
  MakePlate("BuyPlate", buy->transform(), buySize, kPlate);
  g.BuyPortion = buy->gameObject();
  BuildPrices(buy->transform(), g);
  Button* buyBtn = MakeIconButton("BuyBtn", buy->transform(), At(-28.0f, 0.0f, 150.0f, kTouch + 8.0f), "BUY",
                                  sprite::kCoin, kGo);
  // A small icon beside the caption: the words are what the player reads.
  Button* video = ui::MakeButton("WatchVideoBtn", buy->transform(), At(180.0f, 0.0f, 250.0f, kTouch + 8.0f),
                                 "", kVideo, kText, sprite::kButton);
  // Icon and caption lie on top of the button, so they are taken out of hit testing and a press on
  // them lands on the button.
  MakeIcon("Icon", video->transform(), At(-95.0f, 0.0f, 44.0f, 44.0f), sprite::kVideo)->raycastTarget = false;
  MakeLabel("Label", video->transform(), At(25.0f, 0.0f, 180.0f, 44.0f), "WATCH VIDEO", 22, kText, true)
      ->raycastTarget = false;
  OnTap(buyBtn, &g, [&g] { g.BuyCar(); });
  OnTap(video, &g, [&g] { g.WatchAdForUnlockCar(); });
}

Garage* BuildGaragePanel(GameData& data, const Showroom& showroom, GP_AudioManager* sounds) {
  PanelRoot root = MakePanel("Garage");
  Garage* g = root.canvas->gameObject()->AddComponent<Garage>();
  AddClips(root, g);
  g->GM = &data.globalManager;
  g->inventory = &data.cars.Inventory();
  g->CarParent = showroom.carParent;
  g->sounds = sounds;
  // The two lists run in parallel: entry i of each stands for car i of the catalogue, one as the
  // key of its showroom model and one as its data. They must be filled in the same order.
  for (int i = 0; i < data.cars.CarCount(); ++i) {
    g->carReferences.push_back(AssetReference{ShowroomCarKey(i)});
    g->carAssets.push_back(data.cars.Car(i));
  }
  Transform& panel = root.panel->transform();
  BuildCarInfo(panel, *g);
  BuildGarageButtons(panel, *g);
  // A child of the panel and not of SelectorBtns, so BACK stays when that group is hidden.
  Button* back =
      MakeIconButton("BackBtn", panel, Corner({0.0f, 0.0f}, {kMargin, kMargin}, {180.0f, kTouch + 8.0f}),
                     "BACK", sprite::kHome, kNeutral);
  OnTap(back, g, [g] { g->BackToHome(); });
  // The first-run hint, over the PLAY button and shown only with it.
  RectTransform* hint = ui::MakeRect("TutorialImage", g->PlayBtn->transform(),
                                     Corner({1.0f, 1.0f}, {0.0f, 70.0f}, {360.0f, 56.0f}));
  // The hint's top edge is 70 above the top of PLAY and it is 56 high, which leaves 14 units
  // between the two.
  ui::MakeStretchedImage("HintPlate", hint->transform(), kWin, sprite::kPanel)->raycastTarget = false;
  MakeLabel("Hint", hint->transform(), At(0.0f, 0.0f, 340.0f, 50.0f), "Press PLAY to pick a race", 24,
            Color(0.07f, 0.09f, 0.15f, 1.0f), true)
      ->raycastTarget = false;
  g->TutorialImage = hint->gameObject();
  g->TutorialImage->SetActive(false);
  return g;
}

// --- customization ---

void BuildCategoryButtons(Transform& panel, Customization& c, const std::vector<CategoryPictures>& pictures) {
  // Captions, angles, pictures and `categories` are all indexed by ItemType, so a new or moved
  // type has to change at the same position in each.
  static constexpr const char* kCaptions[kItemTypeCount] = {"PAINT", "WHEELS", "DECAL", "WRAP", "SUSPENSION"};
  // Each category seen from where its change shows best.
  static constexpr MMCamAngles kAngles[kItemTypeCount] = {MMCamAngles::Default, MMCamAngles::RightSide,
                                                          MMCamAngles::Up, MMCamAngles::Back,
                                                          MMCamAngles::LeftSide};
  for (int k = 0; k < kItemTypeCount; ++k) {
    const CategoryPictures& p = pictures[static_cast<std::size_t>(k)];
    // The first button starts 130 below the top and each next one a button height plus 4 lower.
    const float y = -kTopLeftClear - static_cast<float>(k) * (kTouch + 8.0f + 4.0f);
    Button* button = MakeIconButton(std::string("Category_") + kCaptions[k], panel,
                                    Corner({0.0f, 1.0f}, {kMargin, y}, {kCategoryWidth, kTouch + 8.0f}),
                                    kCaptions[k], p.activeIcon.c_str(), kNeutral, 18);
    // The chosen category cannot be pressed and shows it: full colour, gold icon and label.
    StyleAsOption(*button);
    Category_Btn& cat = c.categories[static_cast<std::size_t>(k)];
    cat.Btn = button;
    // "Icon" and "Label" are the names of the children MakeIconButton gives the button. The result
    // of Find is used unchecked, so these names must agree with that helper.
    cat.Icon_Ph = button->transform().Find("Icon")->gameObject()->GetComponent<Image>();
    cat.CategoryText = button->transform().Find("Label")->gameObject()->GetComponent<Text>();
    cat.Active_Icon = p.activeIcon;
    // Inactive means that the button cannot be pressed because its category is on screen, hence
    // the gold picture. InActiveColor follows the same sense with the gold kWin.
    cat.InActive_Icon = p.chosenIcon;
    cat.CameraAngles = kAngles[k];
    cat.ItemIcons = p.items;
    cat.ItemTints = p.tints;
    // `k` is captured by value so that each button keeps its own category number after the loop
    // moves on.
    OnTap(button, &c, [&c, k] { c.InitializeCategory(k); });
  }
}

CustItemBtn* BuildItemButton(Transform& row, Customization& c, int i) {
  // Buttons start every 105 units, so item 2 is at x 210.
  const float x = static_cast<float>(i) * (kItemWidth + kItemGap);
  Button* button = ui::MakeButton("Item_" + std::to_string(i), row,
                                  Corner({0.0f, 0.5f}, {x, 0.0f}, {kItemWidth, kItemHeight}), "", kRow, kText,
                                  sprite::kButton);
  Transform& t = button->transform();
  auto* item = button->gameObject()->AddComponent<CustItemBtn>();
  item->customization = &c;
  item->BtnIndex = i;
  // The circle, the empty name and the empty price are placeholders: the row is built once and
  // serves whichever category is chosen.
  item->ItemPH = MakeIcon("Picture", t, At(0.0f, 22.0f, 70.0f, 70.0f), sprite::kCircle);
  item->ItemPH->raycastTarget = false;
  // Long names take two lines inside the button.
  item->Name = ui::MakeText("Name", t, At(0.0f, -44.0f, kItemWidth - 10.0f, 38.0f), "", 14, kText,
                            TextAnchor::MiddleCenter, true);
  item->Name->raycastTarget = false;
  // Shade, lock, coin and price share one parent, so a single switch on LockObj shows or hides
  // them all. It is made after the picture and name in order to be drawn over them.
  RectTransform* lock = ui::MakeStretched("Lock", t);
  ui::MakeStretchedImage("LockShade", lock->transform(), {0.0f, 0.0f, 0.0f, 0.45f}, sprite::kButton)
      ->raycastTarget = false;
  // The lock in the picture's corner, the price in silver under the picture.
  MakeIcon("LockIcon", lock->transform(), At(32.0f, 46.0f, 28.0f, 28.0f), sprite::kLock)->raycastTarget =
      false;
  MakeIcon("SilverIcon", lock->transform(), At(-28.0f, -12.0f, 24.0f, 24.0f), sprite::kSilver)
      ->raycastTarget = false;
  item->Price = MakeLabel("Price", lock->transform(), At(12.0f, -12.0f, 60.0f, 28.0f), "", 20, kText, true);
  item->LockObj = lock->gameObject();
  OnTap(button, item, [item] { item->SelectItem(); });
  return item;
}

// A gold frame around its button, hung under the applied item's button.
Transform* BuildMarker(Transform& parent) {
  // Stretched to its parent, so the frame can move to another item's button without being resized.
  // The bars have fixed lengths and rely on all item buttons being the same size.
  RectTransform* marker = ui::MakeStretched("SelectedItem", parent);
  Transform& t = marker->transform();
  const float w = 5.0f;
  const Color gold = kWin;
  // Each bar has its pivot on the edge it is anchored to, which keeps its 5 units of thickness
  // inside the button.
  ui::MakeImage("Top", t, ui::Place{{0.5f, 1.0f}, {0.0f, 0.0f}, {kItemWidth, w}, {0.5f, 1.0f}}, gold)
      ->raycastTarget = false;
  ui::MakeImage("Bottom", t, ui::Place{{0.5f, 0.0f}, {0.0f, 0.0f}, {kItemWidth, w}, {0.5f, 0.0f}}, gold)
      ->raycastTarget = false;
  ui::MakeImage("Left", t, ui::Place{{0.0f, 0.5f}, {0.0f, 0.0f}, {w, kItemHeight}, {0.0f, 0.5f}}, gold)
      ->raycastTarget = false;
  ui::MakeImage("Right", t, ui::Place{{1.0f, 0.5f}, {0.0f, 0.0f}, {w, kItemHeight}, {1.0f, 0.5f}}, gold)
      ->raycastTarget = false;
  MakeIcon("Check", t, ui::Place{{0.0f, 1.0f}, {6.0f, -6.0f}, {26.0f, 26.0f}, {0.0f, 1.0f}}, sprite::kCheck,
           kGo)
      ->raycastTarget = false;
  // Hidden at first, so that the first item does not look applied merely because the frame was
  // built there.
  marker->gameObject()->SetActive(false);
  return &t;
}

void BuildItemRow(Transform& panel, Customization& c, int count) {
  // Six items need 6 * 100 + 5 * 5 = 625 units. The row starts at 252 and does not scroll: on a
  // canvas 1280 wide nine items end at 1192, while a tenth would end at 1297.
  const float width = static_cast<float>(count) * kItemWidth + static_cast<float>(count - 1) * kItemGap;
  const float left = kMargin + kCategoryWidth + kMargin;
  RectTransform* row =
      ui::MakeRect("Items", panel, Corner({0.0f, 0.0f}, {left, kMargin}, {width, kItemHeight}));
  for (int i = 0; i < count; ++i) c.Items.push_back(BuildItemButton(row->transform(), c, i));
  // Needs at least one item; the caller guarantees it by counting from 1.
  c.SeclectedItemUI = BuildMarker(c.Items.front()->transform());
}

Customization* BuildCustomizationPanel(GameData& data, Garage& garage, GP_AudioManager* sounds) {
  PanelRoot root = MakePanel("Customization");
  Customization* c = root.canvas->gameObject()->AddComponent<Customization>();
  AddClips(root, c);
  c->garage = &garage;
  c->GM = &data.globalManager;
  c->inventory = &data.cars.Inventory();
  c->sounds = sounds;
  c->ActiveColor = kText;
  c->InActiveColor = kWin;
  // Registers the pictures before the buttons that refer to them by name are made.
  const std::vector<CategoryPictures> pictures = RegisterGaragePictures(data.cars.Inventory());
  Transform& panel = root.panel->transform();
  BuildCategoryButtons(panel, *c, pictures);
  // One row serves all categories, so it gets as many buttons as the longest list: lists of 4, 9
  // and 6 give nine. Starting at 1 keeps a button for the marker even if every list is empty.
  std::size_t longest = 1;
  for (const CategoryPictures& p : pictures) longest = std::max(longest, p.items.size());
  BuildItemRow(panel, *c, static_cast<int>(longest));

  // Sits 164 above the bottom edge: the row's margin of 16, its height of 132 and another 16
  // between them.
  c->ApplyItemBtn = MakeIconButton(
      "ApplyBtn", panel,
      Corner({1.0f, 0.0f}, {-kMargin, kMargin + kItemHeight + kMargin}, {200.0f, kTouch + 8.0f}), "APPLY",
      sprite::kCheck, kGo);
  OnTap(c->ApplyItemBtn, c, [c] { c->ApplyItem(); });
  Button* back = MakeIconButton("BackBtn", panel,
                                Corner({1.0f, 1.0f}, {-kMargin, -kTopRightClear}, {180.0f, kTouch + 8.0f}),
                                "BACK", sprite::kArrowLeft, kNeutral);
  OnTap(back, c, [c] { c->BackToGarage(); });
  return c;
}

// Under BACK at the top right.
Button* BuildCustomizationShop(Customization& c) {
  // Hangs from c.Panel, which AddClips sets, so the customization panel has to be built first. The
  // offset repeats BACK's inset and height and adds the gap; a change to BACK's place or height
  // must be made here too.
  Button* shop = MakeIconButton(
      "ShopBtn", c.Panel->transform(),
      Corner({1.0f, 1.0f}, {-kMargin, -kTopRightClear - kTouch - 8.0f - kGap}, {180.0f, kTouch + 8.0f}),
      "SHOP", sprite::kGold, kWin);
  OnTap(shop, &c, [c = &c] { c->OpenShopFromCustomization(); });
  return shop;
}

}  // namespace

// Call once the showroom exists, because the garage takes its car parent from it. Both `data` and
// the showroom's car parent must outlive the panels, which keep pointers to them.
GarageScreens BuildGarageScreens(GameData& data, const Showroom& showroom, bool withShop) {
  RegisterGameSprites();
  // One missing key is enough to register the models, and since the call is given the whole
  // catalogue the loop stops there. When all keys are known, as on a second build, or the
  // catalogue is empty, nothing is registered.
  for (int i = 0; i < data.cars.CarCount(); ++i) {
    if (!Assets::IsRegistered(ShowroomCarKey(i))) {
      RegisterShowroomCars(data.cars);
      break;
    }
  }
  GarageScreens screens;
  screens.sounds = BuildButtonSounds();
  screens.garage = BuildGaragePanel(data, showroom, screens.sounds);
  screens.customization = BuildCustomizationPanel(data, *screens.garage, screens.sounds);
  // Closes the circle between the two panels: the garage could not be given this pointer earlier,
  // as the customization is built from the garage.
  screens.garage->Customization_obj = screens.customization;
  if (withShop) screens.customizationShop = BuildCustomizationShop(*screens.customization);
  return screens;
}

}  // namespace hl
