/*
 * Turns a JSON list of pieces into control points by moving a cursor along the road. LayOutPieces
 * checks one piece at a time and then calls the Walker method for its shape, which lays points
 * from the cursor and leaves the cursor where the next piece starts. Style and roll carry over
 * from piece to piece. The first problem reported to the reader ends the walk, but points laid
 * before it stay in the list, so the caller must check the reader before using them.
 */
#include "content/tracks/TrackPieces.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace {

constexpr float kPointSpacing = 10.0f;  // metres between laid points on straights, climbs and rolls

// Eases from 0 to 1 with no slope at either end, so a climb or roll joins its neighbours without a
// kink. Smooth(0.25) is about 0.156 and Smooth(0.5) is 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Whole turns are dropped first, so 400 degrees counts as 40. Both limits are exclusive: 40 and
// 320 are still near enough to upright to be ordinary road.
bool IsHoverRoll(float bankDeg) {
  float b = std::fmod(std::abs(bankDeg), 360.0f);
  return b > 40.0f && b < 320.0f;
}

class Walker {
 public:
  // The start point is laid only into an empty list; otherwise the road continues from the last
  // point there. Either way the list is never empty afterwards, which Gap, Loop and Roll need
  // because they change its last point.
  Walker(PieceCursor c, std::vector<ControlPoint>& points) : cur(c), out(points) {
    if (out.empty()) Emit(cur.pos, bank, false);
  }

  void Straight(float length) {
    Vector3 start = cur.pos;
    // Rounding up keeps the spacing at or below kPointSpacing: 25 m gives three steps of about 8.3
    // m. Counting starts at 1 because the previous piece has already laid the point at the start.
    int n = std::max(1, static_cast<int>(std::ceil(length / kPointSpacing)));
    for (int i = 1; i <= n; ++i) Emit(start + Forward() * (length * i / n), bank, IsHoverRoll(bank));
    cur.pos = start + Forward() * length;
  }

  void Turn(float degrees, float radius, float bankDeg) {
    float side = degrees >= 0.0f ? 1.0f : -1.0f;
    // The centre lies to the side turned towards, and the arm from it to the cursor is swung
    // round. From the origin with heading 0, 90 degrees at radius 60 has its centre at x = 60 and
    // ends at x = 60, z = 60.
    Vector3 centre = cur.pos + Right() * (radius * side);
    Vector3 arm = cur.pos - centre;
    float startHeading = cur.headingDeg;
    int n = std::max(2, static_cast<int>(std::ceil(std::abs(degrees) / 8.0f)));
    for (int i = 1; i <= n; ++i) {
      float t = static_cast<float>(i) / n;
      // Banking builds up over the first third, holds, and fades over the last third, so the turn
      // ends at the roll it started with. The hover flag looks only at that carried roll, not at
      // the turn's own banking.
      float ramp = std::min(1.0f, 3.0f * std::min(t, 1.0f - t));
      Quaternion q = Quat::AngleAxis(degrees * t, Vec3::up);
      Emit(centre + q * arm, bank + bankDeg * side * ramp, IsHoverRoll(bank));
    }
    cur.headingDeg = startHeading + degrees;
    cur.pos = out.back().pos;
  }

  void Climb(float rise, float length) {
    Vector3 start = cur.pos;
    int n = std::max(2, static_cast<int>(std::ceil(length / kPointSpacing)));
    for (int i = 1; i <= n; ++i) {
      float t = static_cast<float>(i) / n;
      Emit(start + Forward() * (length * t) + Vec3::up * (rise * Smooth(t)), bank, IsHoverRoll(bank));
    }
    cur.pos = out.back().pos;
  }

  // Steepest where it starts and level where it ends, so that a car coming down from a jump meets the
  // slope at a glancing angle wherever it lands.
  void Landing(float fall, float length) {
    Vector3 start = cur.pos;
    int n = std::max(2, static_cast<int>(std::ceil(length / kPointSpacing)));
    for (int i = 1; i <= n; ++i) {
      float t = static_cast<float>(i) / n;
      // The slope starts at twice the average and runs out to zero. A fall of 20 m has already
      // dropped 15 m halfway along.
      float drop = fall * (1.0f - (1.0f - t) * (1.0f - t));
      Emit(start + Forward() * (length * t) - Vec3::up * drop, bank, IsHoverRoll(bank));
    }
    cur.pos = out.back().pos;
  }

  void Gap(float length, float drop) {
    // The flag goes on the point before the jump, since a point describes the road that follows
    // it. The point laid on the far side has it cleared, so the road resumes there. A negative
    // drop resumes higher.
    out.back().gap = true;
    cur.pos = cur.pos + Forward() * length - Vec3::up * drop;
    Emit(cur.pos, bank, IsHoverRoll(bank));
  }

  void Loop(float radius, float shift) {
    Vector3 start = cur.pos;
    // The entry point already exists, so it is marked here to make the hover section cover the
    // first segment too. The exit point is left unmarked.
    out.back().hover = true;
    const int n = 36;
    for (int i = 1; i <= n; ++i) {
      float t = static_cast<float>(i) / n;
      float a = t * 2.0f * Mathf::PI;
      Vector3 p = start + Forward() * (radius * std::sin(a)) + Vec3::up * (radius * (1.0f - std::cos(a))) +
                  Right() * (shift * Smooth(t));
      Emit(p, bank, i < n);
      // The up vector has to turn with the loop. A quarter of the way round, the road is one
      // radius ahead and one radius high, and its up points back along the entry direction.
      out.back().up = Vec3::up * std::cos(a) - Forward() * std::sin(a);  // towards the loop's centre
    }
    // Worked out from the start rather than read from the last point, so rounding in the sine and
    // cosine does not pass into the next piece.
    cur.pos = start + Right() * shift;
  }

  void Roll(float degrees, float length) {
    Vector3 start = cur.pos;
    float from = bank;
    int n = std::max(2, static_cast<int>(std::ceil(length / kPointSpacing)));
    for (int i = 1; i <= n; ++i) {
      float t = static_cast<float>(i) / n;
      float b = from + degrees * Smooth(t);
      // The point before the roll is marked only if the roll is already at a hover angle half a
      // step in, which takes a fast roll or one that starts there.
      if (i == 1) out.back().hover = out.back().hover || IsHoverRoll(from + degrees * Smooth(0.5f / n));
      // A roll heading for a hover angle is marked from its first point: 90 degrees over 60 m is
      // hover at under 7 degrees of roll. The last point is judged by its own angle alone.
      Emit(start + Forward() * (length * t), b, IsHoverRoll(b) || (i < n && IsHoverRoll(from + degrees)));
    }
    bank = from + degrees;
    cur.pos = out.back().pos;
  }

  ControlPoint& Style() { return cur.style; }
  float bank = 0.0f;

 private:
  Vector3 Forward() const { return Quat::AngleAxis(cur.headingDeg, Vec3::up) * Vec3::forward; }
  Vector3 Right() const { return Quat::AngleAxis(cur.headingDeg, Vec3::up) * Vec3::right; }

  // Copies the current style, so later style changes do not touch points already laid.
  void Emit(const Vector3& p, float bankDeg, bool hover) {
    ControlPoint cp = cur.style;
    cp.pos = p;
    cp.bank = bankDeg;
    cp.hover = hover;
    cp.gap = false;
    out.push_back(cp);
  }

  PieceCursor cur;
  std::vector<ControlPoint>& out;
};

void ReadStyle(const Json& piece, const std::string& at, TrackFieldReader& r, ControlPoint& style) {
  r.Number(piece, at, "width", style.width, 4.0f, 60.0f);
  r.Number(piece, at, "wallLeft", style.wallLeft, 0.0f, 10.0f);
  r.Number(piece, at, "wallRight", style.wallRight, 0.0f, 10.0f);
  std::string surface;
  r.String(piece, at, "surface", surface);
  if (!surface.empty() && !SurfaceFromName(surface, style.surface))
    r.Fail(at + "surface", "must be one of asphalt, neon, drift, boost");
}

}  // namespace

// Names must match exactly, case included. An unknown name leaves `out` unchanged.
bool SurfaceFromName(const std::string& name, SurfaceKind& out) {
  if (name == "asphalt")
    out = SurfaceKind::Asphalt;
  else if (name == "neon")
    out = SurfaceKind::Neon;
  else if (name == "drift")
    out = SurfaceKind::Drift;
  else if (name == "boost")
    out = SurfaceKind::Boost;
  else
    return false;
  return true;
}

void LayOutPieces(const Json& pieces, const std::string& path, PieceCursor cursor, TrackFieldReader& r,
                  std::vector<ControlPoint>& out) {
  if (!pieces.is_array() || pieces.empty()) return r.Fail(path, "must be a non-empty list of pieces");
  Walker walk(cursor, out);
  for (std::size_t i = 0; i < pieces.size() && r.Ok(); ++i) {
    const Json& p = pieces[i];
    std::string at = path + "[" + std::to_string(i) + "].";
    if (!r.RequireObject(p, path + "[" + std::to_string(i) + "]")) return;
    r.OnlyKeys(p, at,
               {"straight", "turn", "radius", "bank", "climb", "length", "gap", "drop", "landing", "loop",
                "shift", "roll", "width", "wallLeft", "wallRight", "surface"});
    // Read before the shape, because the radius and shift checks below use the width this piece
    // may have just set.
    ReadStyle(p, at, r, walk.Style());
    // Counts the shape keys present, so a piece that only sets style is refused as well as one
    // with two shapes.
    int shapes = 0;
    for (const char* k : {"straight", "turn", "climb", "gap", "landing", "loop", "roll"})
      shapes += TrackFieldReader::Has(p, k);
    if (shapes != 1)
      return r.Fail(path + "[" + std::to_string(i) + "]",
                    "needs exactly one of straight, turn, climb, gap, landing, loop, roll");
    float a = 0.0f, b = 0.0f, c = 0.0f;
    if (TrackFieldReader::Has(p, "straight")) {
      r.RequiredNumber(p, at, "straight", a, 1.0f, 2000.0f);
      if (r.Ok()) walk.Straight(a);
    } else if (TrackFieldReader::Has(p, "turn")) {
      b = 60.0f;
      r.RequiredNumber(p, at, "turn", a, -270.0f, 270.0f);
      r.Number(p, at, "radius", b, 12.0f, 1000.0f);
      r.Number(p, at, "bank", c, 0.0f, 60.0f);
      if (r.Ok() && std::abs(a) < 1.0f) r.Fail(at + "turn", "must turn by at least one degree");
      // Keeps the inner edge at least half a width from the turn's centre: a 20 m road at radius
      // 20 has its inner edge 10 m out.
      if (r.Ok() && b < walk.Style().width) r.Fail(at + "radius", "must be at least the road's width");
      if (r.Ok()) walk.Turn(a, b, c);
    } else if (TrackFieldReader::Has(p, "climb")) {
      b = 60.0f;
      r.RequiredNumber(p, at, "climb", a, -200.0f, 200.0f);
      r.Number(p, at, "length", b, 10.0f, 2000.0f);
      // The S is 1.5 times as steep in the middle as on average, so this limit allows a slope of
      // 0.9 there. A 60 m climb may rise 36 m.
      if (r.Ok() && std::abs(a) > b * 0.6f) r.Fail(at + "climb", "is too steep for its length");
      if (r.Ok()) walk.Climb(a, b);
    } else if (TrackFieldReader::Has(p, "gap")) {
      r.RequiredNumber(p, at, "gap", a, 2.0f, 120.0f);
      r.Number(p, at, "drop", b, -10.0f, 80.0f);
      if (r.Ok()) walk.Gap(a, b);
    } else if (TrackFieldReader::Has(p, "landing")) {
      b = 80.0f;
      r.RequiredNumber(p, at, "landing", a, 1.0f, 200.0f);
      r.Number(p, at, "length", b, 20.0f, 2000.0f);
      // Its first stretch falls twice as steeply as the average.
      if (r.Ok() && a > b * 0.35f) r.Fail(at + "landing", "is too steep for its length");
      if (r.Ok()) walk.Landing(a, b);
    } else if (TrackFieldReader::Has(p, "loop")) {
      r.RequiredNumber(p, at, "loop", a, 15.0f, 120.0f);
      // The default shift leaves 4 m between the entry and exit roads.
      b = walk.Style().width + 4.0f;
      r.Number(p, at, "shift", b, 0.0f, 200.0f);
      if (r.Ok() && b < walk.Style().width)
        r.Fail(at + "shift", "must clear the road's width so the exit misses the entry");
      if (r.Ok()) walk.Loop(a, b);
    } else {
      b = 60.0f;
      r.RequiredNumber(p, at, "roll", a, -360.0f, 360.0f);
      r.Number(p, at, "length", b, 20.0f, 2000.0f);
      if (r.Ok()) walk.Roll(a, b);
    }
  }
}

}  // namespace hl
