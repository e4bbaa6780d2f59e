#pragma once
// Small makers for the interface builders: a full-screen canvas, and rectangles, images, texts and bars
// placed by one anchor point. Every screen the game builds in code goes through these, so the same
// reference resolution and the same conventions (a bar's fill is its filler's x scale) hold everywhere.
#include <string>

#include "platform/core/MathUtil.h"
#include "platform/ui/Text.h"

namespace hl {

class Button;
class Canvas;
class Image;
class RectTransform;
class Transform;

namespace ui {

// Where an element sits in its parent: an anchor point in the parent's rectangle (0..1 each way), the
// element's own pivot (the anchor point by default), its offset from the anchor and its size.
struct Place {
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0.0f, 0.0f};
  Vector2 size{100.0f, 100.0f};
  Vector2 pivot{-1.0f, -1.0f};  // negative: the same as the anchor
};

// The largest font size up to `size` at which `text` fits `width` on one line (never below half of `size`,
// where a caption would stop being readable): button captions shrink to fit their buttons.
int FittingFontSize(const std::string& text, int size, float width, bool bold);

// A root canvas over the whole screen, scaled from the 1280x720 reference, drawn at `sortingOrder`.
Canvas* MakeScreenCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
RectTransform* MakeRect(const std::string& name, Transform& parent, const Place& place);
// Fills its parent.
RectTransform* MakeStretched(const std::string& name, Transform& parent);
Image* MakeImage(const std::string& name, Transform& parent, const Place& place, Color color,
                 const char* sprite = nullptr);
Image* MakeStretchedImage(const std::string& name, Transform& parent, Color color,
                          const char* sprite = nullptr);
Text* MakeText(const std::string& name, Transform& parent, const Place& place, const std::string& text,
               int fontSize, Color color, TextAnchor alignment, bool bold = false);

// A radial gauge (filled from the top, like a dial) that starts empty.
Image* MakeGauge(const std::string& name, Transform& parent, const Place& place, Color color,
                 const char* sprite = nullptr);
// A button: a rounded background that takes touches, with a centred bold caption (empty: none).
Button* MakeButton(const std::string& name, Transform& parent, const Place& place, const std::string& caption,
                   Color color, Color captionColor = Color{1.0f, 1.0f, 1.0f, 1.0f},
                   const char* sprite = nullptr);

// A horizontal bar: a tinted track with a filler inside it that grows from the left edge. The filler's
// x scale is the fill (0 empty, 1 full).
struct ProgressBar {
  Image* track = nullptr;
  Image* fill = nullptr;
  Transform* filler = nullptr;
};
ProgressBar MakeProgressBar(const std::string& name, Transform& parent, const Place& place, Color trackColor,
                            Color fillColor);

}  // namespace ui
}  // namespace hl
