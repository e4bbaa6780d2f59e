/*
 * Draws the black backdrop behind an ad banner, with a strip along its inner edge that carries
 * either an ADVERTISEMENT line or a small amber Ad tag. Setup builds the pieces once and leaves
 * them hidden. ShowBlackBg records the banner's size and position and picks the label; LateUpdate
 * then calls Render each frame while showBG is set, and Render applies the geometry worked out by
 * LayOutBannerBackdrop. Sizes are in screen pixels, since the canvas is scaled one to one.
 */
#include "services/BannerHolder.h"

#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/sdk/BannerView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hl {

namespace {
constexpr float kHighDpi = 290.0f;
constexpr Color kAmber{1.0f, 0.73f, 0.0f, 1.0f};

bool IsTop(AdPosition p) {
  return p == AdPosition::Top || p == AdPosition::TopLeft || p == AdPosition::TopRight;
}

RectTransform* Part(const char* name, Transform& parent) {
  GameObject* go = GameObject::Create(name, &parent);
  return go->AddComponent<RectTransform>();
}

// Offsets are distances from the anchors, so the anchors go first; moved afterwards, they would
// change what the offsets mean.
void Place(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 offsetMin,
           Vector2 offsetMax) {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.pivot = pivot;
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
}
}  // namespace

// A density of exactly 290 already gets 30; a screen that reports 0 gets 15.
float BannerPaddingForDpi(float dpi) { return dpi >= kHighDpi ? 30.0f : 15.0f; }

BannerBackdropLayout LayOutBannerBackdrop(AdPosition position, Vector2 bannerPixels, float padding) {
  BannerBackdropLayout l;
  const bool top = IsTop(position);
  const bool centred =
      position == AdPosition::Top || position == AdPosition::Bottom || position == AdPosition::Center;
  const bool left = position == AdPosition::TopLeft || position == AdPosition::BottomLeft;
  // Centred banners get padding on both sides, corner ones on a single side. A 320 by 50 banner
  // with padding 15 gives a backdrop 350 wide when centred and 335 in a corner, 50 tall in both
  // cases.
  l.size = {bannerPixels.x + (centred ? 2.0f : 1.0f) * padding, bannerPixels.y};
  // Render uses this point as the pivot too, so the backdrop's own corner or edge midpoint lies on
  // it: BottomLeft gives (0, 0), TopRight gives (1, 1).
  l.anchor = {centred ? 0.5f : (left ? 0.0f : 1.0f), top ? 1.0f : 0.0f};
  // The strip spans the backdrop's width, padding tall, on its inner side.
  const float edge = top ? 0.0f : 1.0f;
  l.stripAnchorMin = {0.0f, edge};
  l.stripAnchorMax = {1.0f, edge};
  l.stripPivot = {0.5f, top ? 1.0f : 0.0f};
  // The strip lies outside the backdrop: below its lower edge for top positions, above its upper
  // edge otherwise. At the bottom, a 50 pixel banner with padding 15 has its strip from 50 to 65.
  l.stripOffsetMin = top ? Vector2(0.0f, -padding) : Vector2(0.0f, 0.0f);
  l.stripOffsetMax = top ? Vector2(0.0f, 0.0f) : Vector2(0.0f, padding);
  const bool bottomCorner = position == AdPosition::BottomLeft || position == AdPosition::BottomRight;
  l.textAlignment = bottomCorner ? TextAnchor::UpperCenter : TextAnchor::LowerCenter;
  // The tag sits at the strip's end away from the screen's edge: the right end for left corners.
  l.tagMoves = !centred;
  const bool tagRight = centred || left;
  l.tagAnchorMin = {tagRight ? 1.0f : 0.0f, 0.0f};
  l.tagAnchorMax = {tagRight ? 1.0f : 0.0f, 1.0f};
  l.tagPivot = tagRight ? Vector2(1.0f, 0.5f) : Vector2(0.0f, 1.0f);
  // The tag is as wide as the padding. With a strip 335 wide and padding 15 it runs from 320 to
  // 335 for a left corner, and from 0 to 15 for a right one.
  l.tagOffsetMin = tagRight ? Vector2(-padding, 0.0f) : Vector2(0.0f, 0.0f);
  l.tagOffsetMax = tagRight ? Vector2(0.0f, 0.0f) : Vector2(padding, 0.0f);
  return l;
}

void BannerHolder::Awake() {
  if (Instance && Instance != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(gameObject());
  Setup();
}

void BannerHolder::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BannerHolder::Setup() {
  if (bannerBgCanvas) return;
  GameObject* canvasObject = GameObject::Create("Banner BG Canvas", &transform());
  bannerBgCanvas = canvasObject->AddComponent<Canvas>();
  bannerBgCanvas->sortingOrder = kSortingOrder;
  // One canvas unit per screen pixel: the banners are measured in pixels.
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 1.0f;

  bannerBgBlack = Part("Banner BG", canvasObject->transform());
  auto* black = bannerBgBlack->gameObject()->AddComponent<Image>();
  black->color = Colors::Black;
  black->raycastTarget = false;
  bannerBgBlack->gameObject()->SetActive(false);

  // A provisional value: the first Render replaces it with the one for the screen's density, and
  // lays the strip and the tag out afresh.
  padding = 20.0f;
  RectTransform* strip = Part("AD Text BG", bannerBgBlack->transform());
  adTextBG = strip->gameObject()->AddComponent<Image>();
  adTextBG->color = Colors::Black;
  adTextBG->raycastTarget = false;
  Place(*strip, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 20.0f});

  RectTransform* text = Part("AD Text", strip->transform());
  text->Stretch();
  largeBannerAdTag = text->gameObject()->AddComponent<Text>();
  largeBannerAdTag->text = "ADVERTISEMENT";
  largeBannerAdTag->color = Colors::White;
  largeBannerAdTag->alignment = TextAnchor::MiddleCenter;
  largeBannerAdTag->fontSize = 10;
  largeBannerAdTag->raycastTarget = false;
  text->gameObject()->SetActive(false);

  RectTransform* tag = Part("AD Tag", strip->transform());
  smallBannerAdTag = tag->gameObject()->AddComponent<Image>();
  smallBannerAdTag->color = kAmber;
  smallBannerAdTag->raycastTarget = false;
  Place(*tag, {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {padding + 8.0f, 0.0f});
  tag->gameObject()->SetActive(false);

  RectTransform* tagText = Part("AD Tag Text", tag->transform());
  tagText->Stretch();
  adTagText = tagText->gameObject()->AddComponent<Text>();
  adTagText->text = "Ad";
  adTagText->color = Colors::Black;
  adTagText->bold = true;
  adTagText->alignment = TextAnchor::MiddleCenter;
  adTagText->fontSize = 13;
  adTagText->wrap = false;  // two letters in a tag a little wider than they are: never one above the other
  adTagText->raycastTarget = false;
}

void BannerHolder::ShowBlackBg(const BannerView* banner, AdPosition position, AdSize size) {
  if (!banner) return;
  // An adaptive banner that happens to measure 320 by 50 still gets the long text, not the small
  // tag.
  const bool small = size.width == 320 && size.height == 50 && !size.adaptive;
  if (smallBannerAdTag) smallBannerAdTag->gameObject()->SetActive(small);
  if (largeBannerAdTag) largeBannerAdTag->gameObject()->SetActive(!small);
  // The size is read here and not in Render, so a banner that changes size needs another call.
  height = banner->GetHeightInPixels();
  width = banner->GetWidthInPixels();
  adBgPosition = tempPos = position;
  showBG = true;
}

void BannerHolder::LateUpdate() {
  // Clearing showBG is enough to hide the backdrop: the next pass switches the object off, and the
  // strip and labels go with it as its children.
  if (showBG) {
    Render();
  } else if (bannerBgBlack && bannerBgBlack->gameObject()->activeSelf()) {
    bannerBgBlack->gameObject()->SetActive(false);
  }
}

void BannerHolder::Render() {
  if (!bannerBgBlack) return;
  // The density is looked up on the first pass only; the layout itself is worked out again on
  // every pass, so a new position or size takes effect at once.
  if (!once) {
    padding = BannerPaddingForDpi(Device::ScreenDpi());
    once = true;
  }
  const BannerBackdropLayout l = LayOutBannerBackdrop(adBgPosition, {width, height}, padding);
  bannerBgBlack->SetAnchors(l.anchor, l.anchor);
  bannerBgBlack->pivot = l.anchor;
  bannerBgBlack->sizeDelta = l.size;
  bannerBgBlack->anchoredPosition = {0.0f, 0.0f};
  if (adTextBG) {
    RectTransform* strip = adTextBG->rectTransform();
    Place(*strip, l.stripAnchorMin, l.stripAnchorMax, l.stripPivot, l.stripOffsetMin, l.stripOffsetMax);
  }
  if (largeBannerAdTag) largeBannerAdTag->alignment = l.textAlignment;
  if (smallBannerAdTag) {
    RectTransform* tag = smallBannerAdTag->rectTransform();
    Place(*tag, l.tagAnchorMin, l.tagAnchorMax, l.tagPivot, l.tagOffsetMin, l.tagOffsetMax);
  }
  // Switched on last, so the first visible frame already has the right layout.
  if (!bannerBgBlack->gameObject()->activeSelf()) bannerBgBlack->gameObject()->SetActive(true);
}

}  // namespace hl
