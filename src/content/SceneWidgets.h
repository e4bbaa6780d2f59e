#pragma once
// Small helpers the scene builders use to lay out interface widgets on the game's 1280x720 reference canvas,
// as a layout editor would: an element is placed by one anchor point of its parent, an offset from it and a
// size, all in reference-canvas units.
#include <string>

#include "platform/core/MathUtil.h"

namespace hl {

class Button;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
enum class TextAnchor;

namespace widgets {

// Anchor points of the parent rectangle.
inline const Vector2 kTopLeft{0.0f, 1.0f};
inline const Vector2 kTop{0.5f, 1.0f};
inline const Vector2 kTopRight{1.0f, 1.0f};
inline const Vector2 kLeft{0.0f, 0.5f};
inline const Vector2 kCenter{0.5f, 0.5f};
inline const Vector2 kRight{1.0f, 0.5f};
inline const Vector2 kBottomLeft{0.0f, 0.0f};
inline const Vector2 kBottom{0.5f, 0.0f};
inline const Vector2 kBottomRight{1.0f, 0.0f};

struct Place {
  Vector2 anchor = kCenter;  // also the pivot, so offsets grow inwards from a corner
  Vector2 offset{0.0f};
  Vector2 size{100.0f, 100.0f};
};

// A root canvas scaled from the reference resolution, halfway between fitting width and height.
Canvas* MakeScreenCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
// An empty rectangle that fills its parent.
GameObject* MakeFullPanel(const std::string& name, Transform* parent);
GameObject* MakePanel(const std::string& name, Transform* parent, const Place& place);
Image* MakeImage(const std::string& name, Transform* parent, const Place& place, const Color& color);
// A radial gauge that starts empty.
Image* MakeGauge(const std::string& name, Transform* parent, const Place& place, const Color& color);
Text* MakeText(const std::string& name, Transform* parent, const Place& place, const std::string& text,
               int fontSize, TextAnchor alignment);
// A button with a background image and a centred caption (empty: none).
Button* MakeButton(const std::string& name, Transform* parent, const Place& place, const std::string& caption,
                   const Color& color);

}  // namespace widgets
}  // namespace hl
