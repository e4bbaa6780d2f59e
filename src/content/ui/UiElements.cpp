/*
 * Builds interface objects in code, each maker adding a child under the given parent and returning
 * the component that callers go on to adjust. The makers stack: MakeRect() turns a Place into a
 * rectangle, MakeImage() and MakeText() add a graphic to it, and gauges, buttons and bars start
 * from MakeImage() and then override or extend what it set.
 */
#include "content/ui/UiElements.h"

#include <algorithm>

#include "content/ui/GameSprites.h"
#include "platform/core/GameObject.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl::ui {

namespace {
// Between fitting the width and the height, so wide and tall windows both keep the layout on screen.
constexpr float kMatchWidthOrHeight = 0.5f;
// The filler sits this far inside the track on every side.
constexpr float kBarInset = 4.0f;
}  // namespace

Canvas* MakeScreenCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<RectTransform>();
  go->AddComponentWith<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1280.0f, 720.0f};
    s.matchWidthOrHeight = kMatchWidthOrHeight;
  });
  return go->AddComponentWith<Canvas>([&](Canvas& c) { c.sortingOrder = sortingOrder; });
}

// Both anchors are the same point, so sizeDelta is the element's actual size and does not follow
// the parent's.
RectTransform* MakeRect(const std::string& name, Transform& parent, const Place& place) {
  GameObject* go = GameObject::Create(name, &parent);
  return go->AddComponentWith<RectTransform>([&](RectTransform& r) {
    r.anchorMin = r.anchorMax = place.anchor;
    // Only pivot.x is tested: any negative x selects the anchor. With anchor (1, 1) and no pivot
    // given, the element's own top-right corner is what sits at position.
    r.pivot = place.pivot.x < 0.0f ? place.anchor : place.pivot;
    r.anchoredPosition = place.position;
    r.sizeDelta = place.size;
  });
}

RectTransform* MakeStretched(const std::string& name, Transform& parent) {
  GameObject* go = GameObject::Create(name, &parent);
  return go->AddComponentWith<RectTransform>([](RectTransform& r) { r.Stretch(); });
}

// Without a sprite the image is Simple; with one it is Sliced, so the sprite's borders keep their
// shape when stretched. Raycasts are turned off so that decoration does not catch touches meant
// for what lies beneath; MakeButton() turns them back on.
Image* MakeImage(const std::string& name, Transform& parent, const Place& place, Color color,
                 const char* sprite) {
  RectTransform* rect = MakeRect(name, parent, place);
  return rect->gameObject()->AddComponentWith<Image>([&](Image& i) {
    i.color = color;
    if (sprite) i.sprite = sprite;
    i.type = sprite ? Image::Type::Sliced : Image::Type::Simple;
    i.raycastTarget = false;
  });
}

// Unlike MakeImage(), this leaves raycastTarget at the component's default.
Image* MakeStretchedImage(const std::string& name, Transform& parent, Color color, const char* sprite) {
  RectTransform* rect = MakeStretched(name, parent);
  return rect->gameObject()->AddComponentWith<Image>([&](Image& i) {
    i.color = color;
    if (sprite) i.sprite = sprite;
    i.type = sprite ? Image::Type::Sliced : Image::Type::Simple;
  });
}

Text* MakeText(const std::string& name, Transform& parent, const Place& place, const std::string& text,
               int fontSize, Color color, TextAnchor alignment, bool bold) {
  RectTransform* rect = MakeRect(name, parent, place);
  return rect->gameObject()->AddComponentWith<Text>([&](Text& t) {
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    t.bold = bold;
    t.raycastTarget = false;
  });
}

Image* MakeGauge(const std::string& name, Transform& parent, const Place& place, Color color,
                 const char* sprite) {
  Image* gauge = MakeImage(name, parent, place, color, sprite);
  // Replaces the Sliced or Simple type chosen by MakeImage(), since the fill settings below apply
  // to a Filled image.
  gauge->type = Image::Type::Filled;
  gauge->fillMethod = Image::FillMethod::Radial360;
  gauge->fillOrigin = 2;  // from the top
  gauge->SetFillAmount(0.0f);
  return gauge;
}

// Steps down one size at a time and measures again. Size 21 can shrink to 10 at the lowest, and
// that size is returned even if the text is still too wide. With no loaded font or no text there
// is nothing to measure, so size comes back unchanged.
int FittingFontSize(const std::string& text, int size, float width, bool bold) {
  const Font& face = FontAtlas::Get().face(bold);
  if (!face.loaded() || text.empty()) return size;
  const int smallest = std::max(1, size / 2);
  int fitted = size;
  while (fitted > smallest && face.Measure(text, static_cast<float>(fitted)).x > width) --fitted;
  return fitted;
}

Button* MakeButton(const std::string& name, Transform& parent, const Place& place, const std::string& caption,
                   Color color, Color captionColor, const char* sprite) {
  Image* background = MakeImage(name, parent, place, color, sprite ? sprite : sprite::kPanel);
  background->raycastTarget = true;
  auto* button = background->gameObject()->AddComponent<Button>();
  button->targetGraphic = background;
  if (!caption.empty()) {
    // The label is 12 units narrower than the button, leaving 6 clear on each side once centred.
    Place label{{0.5f, 0.5f}, {0.0f, 0.0f}, {place.size.x - 12.0f, place.size.y}};
    // A button 60 high starts at 21 (60 * 0.36, cut to a whole number). The fit is measured in
    // bold because the label is drawn bold.
    const int size = FittingFontSize(caption, static_cast<int>(place.size.y * 0.36f), label.size.x, true);
    MakeText("Label", background->transform(), label, caption, size, captionColor, TextAnchor::MiddleCenter,
             true);
  }
  return button;
}

// The filler is a child of the track and is returned at full length; callers set its x scale to
// show a value.
ProgressBar MakeProgressBar(const std::string& name, Transform& parent, const Place& place, Color trackColor,
                            Color fillColor) {
  ProgressBar bar;
  bar.track = MakeImage(name, parent, place, trackColor, sprite::kBar);
  Place inner;
  // Anchored at the middle of the left edge, and the pivot follows the anchor, so scaling in x
  // moves only the right end.
  inner.anchor = {0.0f, 0.5f};
  inner.position = {kBarInset, 0.0f};
  // The inset comes off both sides: a 200 by 20 track holds a 192 by 12 filler.
  inner.size = {place.size.x - 2.0f * kBarInset, place.size.y - 2.0f * kBarInset};
  bar.fill = MakeImage("Filler", bar.track->transform(), inner, fillColor, sprite::kBar);
  bar.filler = &bar.fill->transform();
  return bar;
}

}  // namespace hl::ui
