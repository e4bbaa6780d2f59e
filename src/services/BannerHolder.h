#pragma once
// A black backdrop with an advertisement label behind whichever ad banner is on screen, so that a banner
// never floats over the game's own interface without a frame and a visible "Ad" marking. The advertising
// facade says when a banner appears or goes; the holder lays the backdrop out after every frame's updates,
// on its own canvas below the banners and above every screen of the game. It lives across scene loads.
//
// The small 320x50 banner gets the amber "Ad" tag at one end of the label strip, any other size the word
// "ADVERTISEMENT" across it. The strip is `padding` tall (30 pixels on screens of 290 dpi and more, else 15)
// and sits below a banner at the top of the screen, above one at the bottom.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/sdk/AdTypes.h"
#include "platform/ui/Text.h"

namespace hl {

class BannerView;
class Canvas;
class Image;
class RectTransform;

// Where the backdrop's parts go for one banner, in screen pixels (the holder's canvas draws one unit per
// pixel).
struct BannerBackdropLayout {
  Vector2 anchor;  // of the backdrop in the screen, also its pivot
  Vector2 size;
  Vector2 stripAnchorMin, stripAnchorMax, stripPivot;
  Vector2 stripOffsetMin, stripOffsetMax;
  TextAnchor textAlignment = TextAnchor::LowerCenter;
  bool tagMoves = false;  // the corners place the amber tag themselves
  Vector2 tagAnchorMin, tagAnchorMax, tagPivot;
  Vector2 tagOffsetMin, tagOffsetMax;
};

// The padding for a screen of this many dots per inch.
float BannerPaddingForDpi(float dpi);
BannerBackdropLayout LayOutBannerBackdrop(AdPosition position, Vector2 bannerPixels, float padding);

class BannerHolder : public Component {
 public:
  static constexpr int kSortingOrder = 10000;

  inline static BannerHolder* Instance = nullptr;

  bool showBG = false;
  RectTransform* bannerBgBlack = nullptr;
  float padding = 20.0f;
  float width = 0.0f;
  float height = 0.0f;
  AdPosition adBgPosition = AdPosition::Top;
  bool isDebugModeOn = false;  // not used
  bool once = false;           // padding computed
  AdPosition tempPos = AdPosition::Top;
  Canvas* bannerBgCanvas = nullptr;
  Text* largeBannerAdTag = nullptr;
  Text* adTagText = nullptr;
  Image* adTextBG = nullptr;
  Image* smallBannerAdTag = nullptr;

  void ShowBlackBg(const BannerView* banner, AdPosition position, AdSize size);
  void HideBlackBg() { showBG = false; }
  // Builds the canvas and the backdrop's parts when none were given.
  void Setup();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Render();
};

}  // namespace hl
