#pragma once
// The race screens' shared look and the small makers their builders use: a panel with a title strip,
// icons, buttons with an icon and a caption, and the open/close clips every race screen plays.
#include <functional>
#include <string>

#include "content/ui/UiElements.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

namespace screens {

inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.72f};
inline constexpr Color kPlate{0.07f, 0.09f, 0.15f, 0.97f};
inline constexpr Color kRow{0.14f, 0.17f, 0.26f, 1.0f};
inline constexpr Color kText{0.93f, 0.95f, 1.0f, 1.0f};
inline constexpr Color kMuted{0.62f, 0.68f, 0.80f, 1.0f};
inline constexpr Color kWin{1.0f, 0.74f, 0.16f, 1.0f};
inline constexpr Color kLoss{0.90f, 0.26f, 0.24f, 1.0f};
inline constexpr Color kAccent{0.22f, 0.62f, 1.0f, 1.0f};
inline constexpr Color kGo{0.20f, 0.78f, 0.38f, 1.0f};
inline constexpr Color kNeutral{0.32f, 0.38f, 0.52f, 1.0f};
inline constexpr Color kVideo{0.85f, 0.30f, 0.85f, 1.0f};

// 88 reference units is the smallest a thumb hits reliably on a phone held sideways.
inline constexpr float kTouch = 88.0f;

// Centre-anchored placement inside a parent, in reference units.
ui::Place At(float x, float y, float width, float height);

// A full-screen canvas with a canvas group (for the fades) and an animator that runs in real time.
struct ScreenRoot {
  Canvas* canvas = nullptr;
  Animator* animator = nullptr;
  Image* backdrop = nullptr;
  RectTransform* panel = nullptr;  // the centred panel the clips scale
};
ScreenRoot MakeScreen(const std::string& name, int order, Vector2 panelSize);
// The panel's card: rounded, and solid inside its rounded edge so that no screen under it shows through.
Image* MakePlate(const std::string& name, Transform& panel, Vector2 size, Color color);
// A title strip across the top of the panel; returns the strip's image.
Image* MakeTitleStrip(Transform& panel, float panelWidth, float panelHeight, Color color, Text** title,
                      const std::string& caption);
Image* MakeIcon(const std::string& name, Transform& parent, const ui::Place& place, const char* sprite,
                Color color = Color{1.0f, 1.0f, 1.0f, 1.0f});
Text* MakeLabel(const std::string& name, Transform& parent, const ui::Place& place, const std::string& text,
                int size, Color color = kText, bool bold = false,
                TextAnchor align = TextAnchor::MiddleCenter);
// A touch-sized button with an icon on the left of its caption (either may be empty).
// The caption's size is a third of the height unless given.
Button* MakeIconButton(const std::string& name, Transform& parent, const ui::Place& place,
                       const std::string& caption, const char* icon, Color color, int fontSize = 0);
// An option of a switch: dimmed while it can be pressed, lit once chosen (the chosen one cannot be pressed).
void StyleAsOption(Button& button);

// "<in>" fades the screen in and pops the panel; "<out>" fades it out and calls `closed` at its end, then
// puts the screen back as it looks when shown, for the next time.
void AddOpenCloseClips(Animator& animator, Canvas& canvas, RectTransform& panel, const char* in,
                       const char* out, std::function<void()> closed);

}  // namespace screens
}  // namespace hl
