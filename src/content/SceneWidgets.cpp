/*
 * Makes plain interface elements, each on a new object under the given parent. The makers build on
 * one another: a panel is a placed rectangle, an image or a text is a panel with a graphic, and a
 * gauge or a button starts from an image. Callers get the component back and can adjust it
 * further.
 */
#include "content/SceneWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl::widgets {

namespace {
// Both anchors are the same point, so the size stays fixed whatever the parent's size. The pivot
// is that point too: a 100x100 element at the top right with offset -20, -20 ends 20 units inside
// both edges.
RectTransform* Lay(GameObject* object, const Place& place) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors(place.anchor, place.anchor);
  rect->pivot = place.anchor;
  rect->anchoredPosition = place.offset;
  rect->sizeDelta = place.size;
  return rect;
}
}  // namespace

Canvas* MakeScreenCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  // A canvas under a parent would otherwise sort along with it, so it must override that for its
  // own order to count. A root canvas has nothing to override.
  canvas->overrideSorting = parent != nullptr;
  auto* scaler = object->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280.0f, 720.0f};
  scaler->matchWidthOrHeight = 0.5f;
  return canvas;
}

GameObject* MakeFullPanel(const std::string& name, Transform* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<RectTransform>()->Stretch();
  return object;
}

GameObject* MakePanel(const std::string& name, Transform* parent, const Place& place) {
  GameObject* object = GameObject::Create(name, parent);
  Lay(object, place);
  return object;
}

Image* MakeImage(const std::string& name, Transform* parent, const Place& place, const Color& color) {
  GameObject* object = MakePanel(name, parent, place);
  auto* image = object->AddComponent<Image>();
  image->color = color;
  return image;
}

Image* MakeGauge(const std::string& name, Transform* parent, const Place& place, const Color& color) {
  Image* gauge = MakeImage(name, parent, place, color);
  gauge->type = Image::Type::Filled;
  gauge->fillMethod = Image::FillMethod::Radial360;
  gauge->fillOrigin = 2;  // from the top, like a dial
  // The gauge is only for show, so touches go through to what lies under it.
  gauge->raycastTarget = false;
  gauge->SetFillAmount(0.0f);
  return gauge;
}

Text* MakeText(const std::string& name, Transform* parent, const Place& place, const std::string& text,
               int fontSize, TextAnchor alignment) {
  GameObject* object = MakePanel(name, parent, place);
  auto* label = object->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  // A label must not catch touches, or a caption would take the press meant for its button.
  label->raycastTarget = false;
  return label;
}

Button* MakeButton(const std::string& name, Transform* parent, const Place& place, const std::string& caption,
                   const Color& color) {
  Image* background = MakeImage(name, parent, place, color);
  auto* button = background->gameObject()->AddComponent<Button>();
  // The background sits on the button's own object and serves as both its touch area and the
  // graphic it tints.
  button->targetGraphic = background;
  if (!caption.empty()) {
    // The caption covers the whole button and is sized at 0.3 of its height, cut to a whole
    // number: 24 for a height of 80.
    Text* label = MakeText("Label", &background->transform(), {kCenter, {0.0f, 0.0f}, place.size}, caption,
                           static_cast<int>(place.size.y * 0.3f), TextAnchor::MiddleCenter);
    label->bold = true;
  }
  return button;
}

}  // namespace hl::widgets
