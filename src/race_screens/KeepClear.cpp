/*
 * Moves a UI frame away from banner areas and other rectangles, working in screen pixels. Place
 * measures the frame at its authored position, tries the permitted directions in order and keeps
 * the first that is both clear and on screen. Start places it once; LateUpdate then compares the
 * screen size and the obstacles with those of the last placement and places it again when either
 * differs.
 */
#include "race_screens/KeepClear.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/sdk/AdTypes.h"
#include "platform/ui/RectTransform.h"

namespace hl {

namespace {
Rect Shifted(Rect r, Vector2 by) {
  r.x += by.x;
  r.y += by.y;
  return r;
}
}  // namespace

// Y grows upwards here: the small banner sits centred at the top edge and the other one in the
// bottom right corner. On a 1920 by 1080 screen a 640 by 100 small banner starts at x 640, y 980.
Rect KeepClear::BannerRect(BannerType banner) {
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  if (banner == BannerType::SmallBannerType) {
    const AdSize size = AdSize::Banner();
    const float w = static_cast<float>(size.WidthInPixels()), h = static_cast<float>(size.HeightInPixels());
    return {(width - w) * 0.5f, height - h, w, h};
  }
  const AdSize size = AdSize::MediumRectangle();
  const float w = static_cast<float>(size.WidthInPixels()), h = static_cast<float>(size.HeightInPixels());
  return {width - w, 0.0f, w, h};
}

RectTransform* KeepClear::Frame() const {
  return frame ? frame : gameObject()->GetComponent<RectTransform>();
}

// Listed pieces are measured as one enclosing rectangle. Otherwise the frame's own scale is
// divided out around its centre, so a panel drawn 100 wide at scale 0.5 counts as 200 wide.
Rect KeepClear::FullRect() const {
  if (!pieces.empty()) {
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (RectTransform* piece : pieces) {
      const Rect r = piece->ScreenRect();
      low = glm::min(low, r.min());
      high = glm::max(high, r.max());
    }
    return Rect::MinMax(low, high);
  }
  RectTransform* f = Frame();
  Rect r = f->ScreenRect();
  const Vector3 scale = f->transform().localScale();
  // A scale near zero is left alone, as dividing by it would blow up the rectangle.
  if (scale.x > 1e-4f && scale.y > 1e-4f && (scale.x != 1.0f || scale.y != 1.0f)) {
    const Vector2 centre = r.center();
    r.width /= scale.x;
    r.height /= scale.y;
    r.x = centre.x - r.width * 0.5f;
    r.y = centre.y - r.height * 0.5f;
  }
  return r;
}

void KeepClear::Obstacles(std::vector<Rect>& out) const {
  out.clear();
  for (BannerType b : banners) out.push_back(BannerRect(b));
  // Hidden ones too: a control set or a panel may show later without the screen changing size.
  for (RectTransform* other : others)
    if (other) out.push_back(other->ScreenRect());
}

bool KeepClear::ClearAt(const Rect& r, const std::vector<Rect>& obstacles) const {
  // The test asks for half a pixel less than the gap Place leaves, so rounding cannot make a
  // freshly placed frame count as blocked.
  const float margin = kMargin * Frame()->scaleFactor() - 0.5f;
  const Rect padded{r.x - margin, r.y - margin, r.width + 2.0f * margin, r.height + 2.0f * margin};
  return std::none_of(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return padded.Overlaps(o); });
}

bool KeepClear::OnScreen(const Rect& r) const {
  const float slack = 0.5f;
  return r.x >= -slack && r.y >= -slack && r.xMax() <= static_cast<float>(Screen::width()) + slack &&
         r.yMax() <= static_cast<float>(Screen::height()) + slack;
}

bool KeepClear::IsClear() const {
  std::vector<Rect> obstacles;
  Obstacles(obstacles);
  return ClearAt(FullRect(), obstacles);
}

// Returns false when no direction works, leaving the frame at its authored position. Having no
// frame counts as success.
bool KeepClear::Place() {
  RectTransform* f = Frame();
  if (!f) return true;
  // The authored position is taken once, before any shift, so repeated placements start from it
  // and do not add up.
  if (!started) {
    authored = f->anchoredPosition;
    started = true;
  }
  // The reset must come before FullRect, which measures the frame where it currently stands.
  f->anchoredPosition = authored;
  placedWidth = Screen::width();
  placedHeight = Screen::height();
  Obstacles(seen);
  const std::vector<Rect>& obstacles = seen;
  const Rect home = FullRect();
  if (ClearAt(home, obstacles)) return true;
  const float margin = kMargin * f->scaleFactor();
  for (Move move : moves) {
    // Step past each obstacle in the way, in the move's direction, until nothing is in the way.
    Vector2 shift{0.0f, 0.0f};
    // Shifts go one way only, so an obstacle once passed stays passed and one step for each is
    // enough; the extra round finds nothing left, and the bound rules out an endless loop.
    for (std::size_t step = 0; step <= obstacles.size(); ++step) {
      const Rect at = Shifted(home, shift);
      auto hit =
          std::find_if(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return !ClearAt(at, {o}); });
      if (hit == obstacles.end()) break;
      switch (move) {
        case Move::Down:
          // With the obstacle's lower edge at 980, a margin of 20 and the frame's top at 1000, the
          // shift is -40 and the top lands on 960.
          shift.y += hit->y - margin - at.yMax();
          break;
        case Move::Up:
          shift.y += hit->yMax() + margin - at.y;
          break;
        case Move::Left:
          shift.x += hit->x - margin - at.xMax();
          break;
        case Move::Right:
          shift.x += hit->xMax() + margin - at.x;
          break;
      }
    }
    const Rect at = Shifted(home, shift);
    if (!ClearAt(at, obstacles) || !OnScreen(at)) continue;
    // The shift is in pixels but the anchored position is in canvas units: 40 pixels at a scale
    // factor of 2 become 20.
    f->anchoredPosition = authored + shift / f->scaleFactor();
    return true;
  }
  return false;
}

void KeepClear::Start() { Place(); }

void KeepClear::LateUpdate() {
  if (Screen::width() != placedWidth || Screen::height() != placedHeight) {
    Place();
    return;
  }
  // Measured into a second list so that the one from the last placement stays available for
  // comparison. Place refills that one, so obstacles at rest cause no further placement.
  Obstacles(looking);
  const bool moved =
      !std::equal(looking.begin(), looking.end(), seen.begin(), seen.end(), [](const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
      });
  if (moved) Place();
}

}  // namespace hl
