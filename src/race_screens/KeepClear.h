#pragma once
// Keeps a piece of a race screen clear of the ad banners and of the pieces it must not cover. It sits at
// its authored place while that is clear; otherwise it takes the first of its allowed moves (down, up, left,
// right: just far enough past what it would cover) that leaves it clear and whole on the screen. The banners'
// rectangles are those the banner views take at the current screen size: the small one (320x50) at the top
// centre, the large one (300x250) at the bottom right, in density-independent pixels. A screen that shows a
// banner asks IsClear() first and goes without the banner where there is no room beside it. It places
// itself again whenever the screen changes size or what it keeps clear of has moved (a group placed after
// it).
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "services/AdsManager.h"

namespace hl {

class RectTransform;

class KeepClear : public Component {
 public:
  enum class Move { Down, Up, Left, Right };
  static constexpr float kMargin = 12.0f;  // canvas units between the piece and what it keeps clear of

  RectTransform* frame = nullptr;  // what moves; this object's own rectangle when not set
  // When set, the rectangle kept clear is theirs together: the frame is a group around them.
  std::vector<RectTransform*> pieces;
  std::vector<BannerType> banners;
  std::vector<RectTransform*> others;  // they do not move for it
  std::vector<Move> moves{Move::Down};

  // The screen rectangle (pixels, y up) a banner takes at the current screen size.
  static Rect BannerRect(BannerType banner);

  // The authored place, or the first allowed move that clears everything; false when none does (the piece
  // is then left at its authored place).
  bool Place();
  // Clear of everything it keeps clear of, where it is now.
  bool IsClear() const;

  void Start() override;
  void LateUpdate() override;

 private:
  RectTransform* Frame() const;
  // Its full-size screen rectangle: an opening clip may have it scaled down for a moment.
  Rect FullRect() const;
  void Obstacles(std::vector<Rect>& out) const;
  bool ClearAt(const Rect& r, const std::vector<Rect>& obstacles) const;
  bool OnScreen(const Rect& r) const;

  Vector2 authored{0.0f, 0.0f};
  std::vector<Rect> seen, looking;  // the obstacles at the last placement, and now (kept to save allocations)
  bool started = false;
  int placedWidth = -1, placedHeight = -1;
};

}  // namespace hl
