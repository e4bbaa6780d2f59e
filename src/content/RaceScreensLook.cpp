/*
 * Builds the shared parts of the race screens. MakeScreen sets up a hidden canvas with a backdrop
 * and a centred panel, the other makers fill that panel, and AddOpenCloseClips gives the screen's
 * animator its two transitions. The clips rely on what MakeScreen made: the canvas group on the
 * canvas object for the fade, and the panel's name for the scaling.
 */
#include "content/RaceScreensLook.h"

#include "content/ui/GameSprites.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl::screens {

namespace {
// Length of both clips, and the moment the closing event fires.
constexpr float kClipSeconds = 0.25f;
constexpr float kPopScale = 0.9f;
constexpr float kIconInset = 16.0f;
}  // namespace

// Anchor and pivot are both the centre, so x and y run from the parent's middle to the element's
// middle, with y growing upwards.
ui::Place At(float x, float y, float width, float height) {
  return ui::Place{{0.5f, 0.5f}, {x, y}, {width, height}, {0.5f, 0.5f}};
}

ScreenRoot MakeScreen(const std::string& name, int order, Vector2 panelSize) {
  ScreenRoot root;
  root.canvas = ui::MakeScreenCanvas(name, order);
  GameObject& object = *root.canvas->gameObject();
  object.AddComponent<CanvasGroup>();
  // The screens stay in front of a game that stands still: the pause and the ads hold the time scale at 0.
  root.animator = object.AddComponentWith<Animator>(
      [](Animator& a) { a.updateMode = Animator::UpdateMode::UnscaledTime; });
  // The dimmed backdrop takes the touches meant for the race under it.
  root.backdrop = ui::MakeStretchedImage("Backdrop", object.transform(), kDim);
  root.panel = ui::MakeRect("Panel", object.transform(), At(0.0f, 0.0f, panelSize.x, panelSize.y));
  // Only the canvas is switched off; its object stays active, so showing the screen means enabling
  // the canvas again.
  root.canvas->SetEnabled(false);
  return root;
}

Image* MakePlate(const std::string& name, Transform& panel, Vector2 size, Color color) {
  const float inset = 16.0f;  // inside the sprite's rounded corners
  Color solid = color;
  solid.a = 1.0f;
  // The opaque fill is made before the rounded sprite, so it comes first among the siblings. A
  // 640x600 plate gets a 608x568 fill.
  ui::MakeImage(name + "Fill", panel, At(0.0f, 0.0f, size.x - 2.0f * inset, size.y - 2.0f * inset), solid);
  return ui::MakeStretchedImage(name, panel, color, sprite::kPanel);
}

Image* MakeTitleStrip(Transform& panel, float panelWidth, float panelHeight, Color color, Text** title,
                      const std::string& caption) {
  const float stripHeight = 88.0f;
  // The strip's top edge meets the panel's: for a height of 600, y is 300 - 44 = 256, the line the
  // close buttons are centred on too.
  const float y = panelHeight * 0.5f - stripHeight * 0.5f;
  Image* strip = ui::MakeImage("TopBg", panel, At(0.0f, y, panelWidth, stripHeight), color, sprite::kPanel);
  // The 220 units taken off leave 110 at each end, enough for a corner button reaching 100 units
  // in from the edge.
  Text* text = MakeLabel("Title", panel, At(0.0f, y, panelWidth - 220.0f, stripHeight - 10.0f), caption, 42,
                         kText, true);
  if (title) *title = text;
  return strip;
}

Image* MakeIcon(const std::string& name, Transform& parent, const ui::Place& place, const char* sprite,
                Color color) {
  Image* icon = ui::MakeImage(name, parent, place, color, sprite);
  icon->type = Image::Type::Simple;
  icon->preserveAspect = true;
  return icon;
}

Text* MakeLabel(const std::string& name, Transform& parent, const ui::Place& place, const std::string& text,
                int size, Color color, bool bold, TextAnchor align) {
  Text* label = ui::MakeText(name, parent, place, text, size, color, align, bold);
  // With wrapping off the text stays on one line, so the caller has to pick a size that fits the
  // width.
  label->wrap = false;
  return label;
}

Button* MakeIconButton(const std::string& name, Transform& parent, const ui::Place& place,
                       const std::string& caption, const char* icon, Color color, int fontSize) {
  // The button gets an empty caption because its label is made below, beside the icon.
  Button* button = ui::MakeButton(name, parent, place, "", color, kText, sprite::kButton);
  Transform& t = button->transform();
  // For a 180x88 button with both parts, the icon is 56 wide and centred at -46. The caption then
  // runs from -10 to 74, so its label is 84 wide and centred at 32. An icon without a caption sits
  // at 0.
  const float iconSize = place.size.y - 2.0f * kIconInset;
  float captionLeft = -place.size.x * 0.5f + kIconInset;
  if (icon) {
    const float x = caption.empty() ? 0.0f : -place.size.x * 0.5f + kIconInset + iconSize * 0.5f;
    MakeIcon("Icon", t, At(x, 0.0f, iconSize, iconSize), icon);
    captionLeft += iconSize + 8.0f;
  }
  if (!caption.empty()) {
    const float right = place.size.x * 0.5f - kIconInset;
    const float width = right - captionLeft;
    const int wanted = fontSize > 0 ? fontSize : static_cast<int>(place.size.y * 0.34f);
    MakeLabel("Label", t, At(captionLeft + width * 0.5f, 0.0f, width, place.size.y), caption,
              ui::FittingFontSize(caption, wanted, width, true), kText, true);
  }
  return button;
}

void StyleAsOption(Button& button) {
  button.colors.normalColor = {0.45f, 0.48f, 0.56f, 1.0f};
  button.colors.pressedColor = {0.7f, 0.7f, 0.75f, 1.0f};
  button.colors.disabledColor = Colors::White;
}

void AddOpenCloseClips(Animator& animator, Canvas& canvas, RectTransform& panel, const char* in,
                       const char* out, std::function<void()> closed) {
  // The clips find the panel by its object name, so it must not be renamed later. The empty path
  // stands for the animator's own object, which carries the canvas group.
  const std::string panelPath = panel.gameObject()->name;
  const Vector3 small{kPopScale, kPopScale, 1.0f};
  const Vector3 full{1.0f, 1.0f, 1.0f};
  AnimationClip open(in);
  open.Float("", AnimProperty::GroupAlpha, {{0.0f, 0.0f}, {kClipSeconds, 1.0f}})
      .Vec3(panelPath, AnimProperty::LocalScale, {{0.0f, small}, {kClipSeconds, full}},
            KeyInterpolation::Smooth);
  AnimationClip close(out);
  // The closing event runs long after this function returns, so it holds checked references
  // instead of plain pointers.
  Ref<CanvasGroup> group(canvas.gameObject()->GetComponent<CanvasGroup>());
  Ref<RectTransform> rect(&panel);
  close.Float("", AnimProperty::GroupAlpha, {{0.0f, 1.0f}, {kClipSeconds, 0.0f}})
      .Vec3(panelPath, AnimProperty::LocalScale, {{0.0f, full}, {kClipSeconds, small}},
            KeyInterpolation::Smooth)
      .AddEvent(kClipSeconds, [closed = std::move(closed), group, rect] {
        // The callback runs while the screen is still faded out. The look is put back afterwards,
        // and both references are tested only then, since the callback may have destroyed the
        // screen.
        if (closed) closed();
        if (CanvasGroup* g = group.Get()) g->alpha = 1.0f;
        if (RectTransform* r = rect.Get()) r->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      });
  animator.AddClip(std::move(open));
  animator.AddClip(std::move(close));
}

}  // namespace hl::screens
