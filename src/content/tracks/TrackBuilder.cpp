/*
 * Turns a track description into road, walls, ground or slabs, triggers and markers, all posed
 * along one spline. BuildGeometry lays the surface, while PlaceObjects resolves a copy of the
 * object list to distances and then sets nodes, gates and the remaining kinds on it. Both append
 * to the caller's BuiltTrack, and the sizes of its lists supply the next node and check-point
 * numbers, so a BuiltTrack already holding entries carries its numbering on. The stretches
 * returned by Gaps decide where landing slabs lie, which nodes refuse respawns and which get tall
 * triggers.
 */
#include "content/tracks/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/GameLayers.h"
#include "content/tracks/TrackMeshes.h"
#include "content/tracks/TrackParts.h"
#include "content/tracks/TrackProps.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "race/CheckPoint_QV.h"
#include "race/Node.h"

namespace hl {

namespace {

using namespace TrackParts;

constexpr float kGateHeight = 6.5f;
constexpr float kTriggerHeight = 9.0f;
// A car put back at a standstill needs a run-up to be fast enough for the jump ahead, the longer the wider
// the gap; nodes in it never become respawn points, or a car that fell would be put back short of the gap
// over and over.
constexpr float kRunUpBase = 40.0f;
// A 10 m gap gives a run-up of 40 + 5 * 10 = 90 m; from 24 m of gap onward the 160 m cap applies.
constexpr float kRunUpPerGapMetre = 5.0f;
constexpr float kRunUpMax = 160.0f;
// Cars come down this far past a gap. Nodes there, and on ramps, reach high enough to count a car that
// flies over them.
constexpr float kLandingReach = 60.0f;
constexpr float kJumpTriggerHeight = 50.0f;
// Past a jump the road stands on solid slabs this far: a car coming down from a big jump moves more than
// its own height in one physics step and would pass through a road that is only a surface. The slabs have
// no grip, so a hard landing does not stop the car dead.
constexpr float kLandingLength = 120.0f;
constexpr float kLandingSlabDepth = 4.0f;
constexpr float kLandingSlabStep = 8.0f;

// Tells Resolve which kinds may not sit over a gap. The default is true, so a new kind is refused
// there until it is listed. Ranged kinds return from Resolve before this test, which leaves
// EndWall as the exemption that matters in practice.
bool NeedsRoad(TrackObjectKind k) {
  switch (k) {
    case TrackObjectKind::Nodes:
    case TrackObjectKind::Revive:
    case TrackObjectKind::Buildings:
    case TrackObjectKind::EndWall:
    case TrackObjectKind::Drift:
    case TrackObjectKind::Rain:
    case TrackObjectKind::Coins:
      return false;
    default:
      return true;
  }
}

// Kinds placed by `from` and `to` instead of `at`; Resolve checks and clamps those two fields for
// them and leaves `at` unchecked.
bool Ranged(TrackObjectKind k) {
  return k == TrackObjectKind::Nodes || k == TrackObjectKind::Drift || k == TrackObjectKind::Rain ||
         k == TrackObjectKind::Revive || k == TrackObjectKind::Coins || k == TrackObjectKind::Buildings;
}

std::string Metres(float d) { return std::to_string(static_cast<int>(std::lround(d))) + " m"; }

// A wall across the road: the end of an open track.
void EndBarrier(const TrackFrame& f, const TrackLook& look, const char* name, Transform* root) {
  // Raised by half the 3 m height so that the foot of the wall meets the road.
  GameObject* go = Posed(name, root, f, 0.0f, 1.5f);
  go->tag = "Wall";
  go->layer = GameLayers::kWall;
  // One size serves both collider and mesh, so the car stops where the wall is seen. It reaches 1
  // m past the deck on each side.
  Vector3 size{2.0f * TrackMeshes::HalfDeck(f) + 2.0f, 3.0f, 1.0f};
  go->AddComponentWith<BoxCollider>([&](BoxCollider& b) { b.SetSize(size); });
  MeshBuilder mb;
  TrackMeshes::AddBox(mb, Matrix4(1.0f), size, look.rail);
  AddRenderer(go, mb.Build(name), look.glow);
}

}  // namespace

TrackBuilder::TrackBuilder(const TrackDesc& desc)
    : track(desc), line(desc), look(TrackLook::Make(desc.style)) {}

void TrackBuilder::BuildGeometry(Transform* root, BuiltTrack& out) {
  std::vector<TrackFrame> frames = line.MeshFrames(kMeshStep, kMeshTurnDeg);
  // The extents start inside out, so the first sample replaces both corners. They cover the centre
  // line only, not the road's width.
  Vector3 lo{1e9f}, hi{-1e9f};
  for (const TrackFrame& f : line.Samples()) {
    lo = glm::min(lo, f.pos);
    hi = glm::max(hi, f.pos);
  }
  // The 6 cm drop keeps the ground plane from coinciding with the road at its lowest point.
  float groundY = lo.y - 0.06f;
  MeshBuilder mb;
  TrackMeshes::AddRoad(mb, frames, track.style, look);
  out.chunks.push_back(MeshChild("Road", root, mb, look.road, GameLayers::kGround));
  mb.Clear();
  // Skips the wall mesh and its chunk altogether when no frame has a wall higher than 5 cm.
  bool anyWall = std::any_of(frames.begin(), frames.end(),
                             [](const TrackFrame& f) { return f.wallLeft > 0.05f || f.wallRight > 0.05f; });
  if (anyWall) {
    TrackMeshes::AddWalls(mb, frames, track.style, look, groundY);
    auto material = track.style == TrackStyle::Sky ? look.glow : look.structure;
    out.chunks.push_back(MeshChild("Walls", root, mb, material, GameLayers::kWall, "Wall"));
  }
  if (track.style == TrackStyle::Sky) {
    mb.Clear();
    TrackMeshes::AddUnderside(mb, frames, look, 140.0f, 70.0f);
    out.chunks.push_back(MeshChild("Underside", root, mb, look.structure, -1));
    LandingSlabs(root);
    PlaceRevive(0.0f, line.length(), root);
  } else {
    mb.Clear();
    Vector3 centre = (lo + hi) * 0.5f;
    // Reaches 200 m past the centre line's extents on each side. The box is 1 m thick and centred
    // half a metre below groundY, so its top face lies exactly at groundY.
    Vector3 size{hi.x - lo.x + 400.0f, 1.0f, hi.z - lo.z + 400.0f};
    TrackMeshes::AddBox(mb, glm::translate(Matrix4(1.0f), Vector3(centre.x, groundY - 0.5f, centre.z)), size,
                        Colors::White);
    out.chunks.push_back(MeshChild("Ground", root, mb, look.ground, GameLayers::kGround));
    PlaceRevive(0.0f, line.length(), root);
  }
  // A closed track has no ends to shut off.
  if (!line.closed()) {
    EndBarrier(line.At(0.0f), look, "StartBarrier", root);
    // The barrier is 1 m thick, so centring it half a metre early puts its far face at the end of
    // the line.
    EndBarrier(line.At(line.length() - 0.5f), look, "EndBarrier", root);
  }
}

// Collects each run of consecutive gap samples as a start and end distance. With samples at 0, 10,
// 20 and 30 m and the gap flag on those at 10 and 20, the result is (10, 30): the end is the first
// sample that has road again.
std::vector<std::pair<float, float>> TrackBuilder::Gaps() const {
  std::vector<std::pair<float, float>> gaps;
  const auto& samples = line.Samples();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Passes over every sample except the one that opens a run, so each run is recorded once.
    if (!samples[i].gap || (i > 0 && samples[i - 1].gap)) continue;
    std::size_t j = i;
    while (j < samples.size() && samples[j].gap) ++j;
    // A run that lasts to the final sample has no landing edge and is closed at the track's
    // length.
    gaps.emplace_back(samples[i].distance, j < samples.size() ? samples[j].distance : line.length());
  }
  return gaps;
}

// The holder is created even when the track has no gaps, and then simply stays empty.
GameObject* TrackBuilder::LandingSlabs(Transform* root) const {
  GameObject* holder = GameObject::Create("LandingSlabs", root);
  const auto gaps = Gaps();
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    const float from = gaps[g].second;
    // Slabs stop at whichever comes first: 120 m past the landing edge, the end of the track or
    // the start of the next gap.
    float to = std::min(from + kLandingLength, line.length());
    if (g + 1 < gaps.size()) to = std::min(to, gaps[g + 1].first);
    // A remainder of half a metre or less gets no slab. A 20 m stretch is covered by slabs of 8, 8
    // and 4 m.
    for (float d = from; d < to - 0.5f; d += kLandingSlabStep) {
      const float step = std::min(kLandingSlabStep, to - d);
      // The pose is taken at the slab's middle, so on a bend or slope the error is shared between
      // its two ends.
      const TrackFrame f = line.At(d + 0.5f * step);
      if (f.hover || f.gap) continue;
      // The centre sits 2.05 m down, which puts the top of the 4 m slab 5 cm under the road. The
      // road surface stays the first thing a car touches.
      GameObject* slab = Posed("Slab", &holder->transform(), f, 0.0f, -0.5f * kLandingSlabDepth - 0.05f);
      slab->layer = GameLayers::kGround;
      // The extra 0.4 m makes neighbouring slabs overlap, closing the seams between them.
      const Vector3 size{2.0f * TrackMeshes::HalfDeck(f), kLandingSlabDepth, step + 0.4f};
      slab->AddComponentWith<BoxCollider>([&](BoxCollider& b) {
        b.SetSize(size);
        b.SetFriction(0.0f);
      });
    }
  }
  return holder;
}

// Reads `at`, so ramps given by control point or gap must have been through Resolve first. The
// margin is 2 m at both ends: a 12 m ramp at 100 covers 98 to 114.
bool TrackBuilder::OnRamp(float distance, const std::vector<TrackObject>& objects) {
  for (const TrackObject& o : objects)
    if (o.kind == TrackObjectKind::Ramp && distance > o.at - 2.0f && distance < o.at + o.length + 2.0f)
      return true;
  return false;
}

// For a gap from 200 to 220 the run-up is 40 + 5 * 20 = 140 m, so nodes between 60 and 220 are
// refused. The gap's far edge itself is allowed. `objects` must already be resolved, because
// OnRamp reads their distances.
bool TrackBuilder::NoRespawnAt(float distance, const std::vector<TrackObject>& objects) const {
  if (line.InHover(distance)) return true;
  for (const auto& gap : Gaps()) {
    const float runUp = std::min(kRunUpMax, kRunUpBase + kRunUpPerGapMetre * (gap.second - gap.first));
    if (distance > gap.first - runUp && distance < gap.second) return true;
  }
  // A car put back on a ramp would sit inside its wedge.
  return OnRamp(distance, objects);
}

// For a gap from 200 to 220 this holds from 220 up to, but not including, 280. The landing edge
// counts, since a node may stand right on it.
bool TrackBuilder::OverJump(float distance, const std::vector<TrackObject>& objects) const {
  for (const auto& gap : Gaps())
    if (distance >= gap.second && distance < gap.second + kLandingReach) return true;
  return OnRamp(distance, objects);
}

// Rewrites `o` in place so that later steps need only `at`, `from` and `to`, and checks that it
// fits. On false, `error` holds the source, the object's field and the reason.
bool TrackBuilder::Resolve(TrackObject& o, const std::string& source, std::string& error) const {
  auto fail = [&](const std::string& field, const std::string& what) {
    error = source + ": " + o.field + field + ": " + what;
    return false;
  };
  // A control point replaces any `at` from the file. A gap reference is handled afterwards, so it
  // wins if both are given.
  if (o.point >= 0) {
    if (o.point >= static_cast<int>(track.points.size()))
      return fail(".point", "the track has only " + std::to_string(track.points.size()) + " control points");
    o.at = line.DistanceOfPoint(o.point);
  }
  if (o.gap >= 0) {
    std::vector<float> starts;
    const auto& samples = line.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i)
      if (samples[i].gap && (i == 0 || !samples[i - 1].gap)) starts.push_back(samples[i].distance);
    if (o.gap >= static_cast<int>(starts.size()))
      return fail(".gap", "the track has only " + std::to_string(starts.size()) + " gaps");
    // `at` is where the ramp begins, so its length is taken off to bring the lip 0.3 m short of
    // the edge. With a gap at 200 and a 12 m ramp, `at` becomes 187.7 and the lip 199.7.
    o.at = std::max(0.0f, starts[o.gap] - o.length - 0.3f);
  }
  float end = line.length();
  // On a closed track the full length is the start line again, so it already counts as past. An
  // open track accepts its very end, with 1 cm of tolerance for rounding.
  auto past = [&](float d) { return line.closed() ? d >= end : d > end + 0.01f; };
  if (Ranged(o.kind)) {
    if (past(o.from)) return fail(".from", "lies past the end of the " + Metres(end) + " track");
    if (!line.closed() && past(o.to))
      return fail(".to", "lies past the end of the " + Metres(end) + " track");
    // On a closed track a `to` beyond the lap is not an error; it is cut to just before the start
    // line.
    o.to = std::min(o.to, line.closed() ? end - 0.01f : end);
    return true;
  }
  if (past(o.at)) return fail(".at", Metres(o.at) + " lies past the end of the " + Metres(end) + " track");
  if (NeedsRoad(o.kind) && line.InGap(o.at)) return fail(".at", Metres(o.at) + " is over a gap in the road");
  // Cars stand two to a row with 10 m between rows, so seven cars make four rows and need `at` to
  // be at least 30. Closed tracks skip this test.
  if (o.kind == TrackObjectKind::Spawn && !line.closed() && o.at - 10.0f * ((o.count + 1) / 2 - 1) < 0.0f)
    return fail(".at", "the start grid of " + std::to_string(o.count) + " cars does not fit before it");
  return true;
}

// Works out node positions without creating anything. Each object is copied, so control-point
// references can be resolved here even if Resolve has not run. `every` must be positive for the
// loop to advance.
std::vector<float> TrackBuilder::NodeDistances(const std::vector<TrackObject>& objects) const {
  std::vector<float> d;
  for (TrackObject o : objects) {
    if (o.point >= 0) o.at = line.DistanceOfPoint(o.point);
    if (o.kind == TrackObjectKind::Node) d.push_back(o.at);
    if (o.kind != TrackObjectKind::Nodes) continue;
    float last = -1e9f;
    // On a closed track the series stops half a spacing before the lap ends, so the last node does
    // not crowd the first. On a 1000 m lap with nodes every 40 m from 0, the limit is 980 and the
    // last node stands at 960.
    float end =
        line.closed() ? std::min(o.to, line.length() - o.every * 0.5f) : std::min(o.to, line.length());
    for (float s = o.from; s <= end + 1e-3f; s += o.every) {
      float at = s;
      // Never over a gap: a node there has no road under it to put the car back on.
      if (line.InGap(at)) {
        while (at < line.length() && line.InGap(at)) at += 1.0f;
        // Moves the node 4 m beyond the landing edge. Only `at` shifts, not `s`, so later nodes
        // keep to the original spacing.
        at = std::min(at + 4.0f, line.length());
      }
      // Several steps inside one gap all move to the same landing spot, and the spacing test keeps
      // just the first. At every 10 m, a second node less than 3 m on is dropped. A spot that
      // falls in another gap or beyond the range is dropped too.
      if (line.InGap(at) || at > end || at - last < o.every * 0.3f) continue;
      d.push_back(at);
      last = at;
    }
  }
  // Objects may be listed in any order and their ranges may overlap, yet node indices must rise
  // along the track.
  std::sort(d.begin(), d.end());
  return d;
}

// Everything is resolved before the first object is created, so a false return leaves the scene
// and `out` as they were. The caller's list is not changed.
bool TrackBuilder::PlaceObjects(const std::vector<TrackObject>& objects, const std::string& source,
                                Transform* root, BuiltTrack& out, std::string& error) {
  std::vector<TrackObject> list = objects;
  for (TrackObject& o : list)
    if (!Resolve(o, source, error)) return false;
  std::vector<TrackObject> nodeObjects;
  std::vector<const TrackObject*> gates;
  for (const TrackObject& o : list) {
    if (o.kind == TrackObjectKind::Nodes || o.kind == TrackObjectKind::Node) nodeObjects.push_back(o);
    // These pointers stay valid because `list` neither grows nor shrinks from here on.
    if (o.kind == TrackObjectKind::CheckPoint) gates.push_back(&o);
  }
  if (!nodeObjects.empty()) {
    GameObject* holder = GameObject::Create("Nodes", root);
    for (float d : NodeDistances(nodeObjects)) {
      bool flagged = false;
      // NodeDistances returns bare distances, so each one is matched back to the objects covering
      // it: single nodes within 1 cm, series by range. One flagged object is enough to bar
      // respawning, even where an unflagged one overlaps it.
      for (const TrackObject& o : nodeObjects)
        flagged = flagged ||
                  (o.kind == TrackObjectKind::Node && o.notForRespawn && std::abs(o.at - d) < 0.01f) ||
                  (o.kind == TrackObjectKind::Nodes && o.notForRespawn && d >= o.from && d <= o.to);
      // Passes the full resolved list, not just the node objects, because the ramps in it affect
      // both answers.
      PlaceNode(d, flagged || NoRespawnAt(d, list), OverJump(d, list), &holder->transform(), out);
    }
  }
  // Check points are numbered in driving order, whatever order the file lists them in.
  std::stable_sort(gates.begin(), gates.end(),
                   [](const TrackObject* a, const TrackObject* b) { return a->at < b->at; });
  for (const TrackObject* g : gates) PlaceGate(*g, false, root, out);
  TrackProps props(line, look);
  for (const TrackObject& o : list) {
    switch (o.kind) {
      case TrackObjectKind::Spawn:
        PlaceSpawns(o, root, out);
        break;
      case TrackObjectKind::Finish:
        PlaceGate(o, true, root, out);
        break;
      case TrackObjectKind::EndWall:
        PlaceEndWall(o, root, out);
        break;
      case TrackObjectKind::Drift:
        PlaceZoneEnds(o, "DriftStart", "DriftEnd", root);
        break;
      case TrackObjectKind::Rain:
        // Both ends carry the same tag, unlike a drift zone, whose two ends are told apart by
        // theirs.
        PlaceZoneEnds(o, "RainTrigger", "RainTrigger", root);
        break;
      case TrackObjectKind::Revive:
        PlaceRevive(o.from, o.to, root);
        break;
      // Already placed above, where their order along the track could be settled first.
      case TrackObjectKind::Nodes:
      case TrackObjectKind::Node:
      case TrackObjectKind::CheckPoint:
        break;
      default:
        props.Place(o, root);
        break;
    }
  }
  return true;
}

void TrackBuilder::PlaceNode(float distance, bool notForRespawn, bool overJump, Transform* parent,
                             BuiltTrack& out) {
  TrackFrame f = line.At(distance);
  int index = static_cast<int>(out.nodes.size());
  GameObject* go = Posed("Node_" + std::to_string(index), parent, f, 0.0f, kNodeHeight);
  const float height = overJump ? kJumpTriggerHeight : kTriggerHeight;
  // Half the height less 2.5, added to the node's own 1.5 m, puts the bottom of the trigger 1 m
  // below the road for either height. The normal box spans -1 to 8 m, the tall one -1 to 49 m.
  AddTrigger(go, "Node", {2.0f * TrackMeshes::HalfDeck(f) + 4.0f, height, 3.0f},
             {0, 0.5f * height - 2.5f, 0});
  Node* node = go->AddComponentWith<Node>([&](Node& n) {
    n.index = index;
    n.NotForRespawn = notForRespawn;
  });
  out.nodes.push_back(node);
  // Pushed together with the node, so the same index fits both lists.
  out.nodeDistances.push_back(distance);
}

void TrackBuilder::PlaceSpawns(const TrackObject& o, Transform* parent, BuiltTrack& out) {
  GameObject* grid = GameObject::Create("SpawnPoints", parent);
  for (int k = 0; k < o.count; ++k) {
    // Integer division pairs the cars: 0 and 1 share the front row at `at`, 2 and 3 stand 10 m
    // behind.
    TrackFrame f = line.At(o.at - 10.0f * (k / 2));
    // Even places go left and odd ones right, by 22% of the width, or about 3.1 m on a 14 m road.
    // A lone car stays on the centre line.
    float side = o.count == 1 ? 0.0f : (k % 2 == 0 ? -1.0f : 1.0f);
    GameObject* go = Posed("SpawnPoint_" + std::to_string(k), &grid->transform(), f,
                           o.offset + side * 0.22f * f.width, kNodeHeight);
    out.spawnPoints.push_back(&go->transform());
  }
}

void TrackBuilder::PlaceGate(const TrackObject& o, bool finish, Transform* parent, BuiltTrack& out) {
  TrackFrame f = line.At(o.at);
  // Taken from the list size before this gate is added, so gates must be placed in driving order.
  // A finish adds no entry and uses up no number.
  int number = static_cast<int>(out.checkPoints.size());
  GameObject* go = Posed(finish ? "Finish" : "CheckPoint_" + std::to_string(number), parent, f);
  float half = TrackMeshes::HalfDeck(f);
  AddTrigger(go, finish ? "Finish" : "CheckPoint", {2.0f * half + 2.0f, kTriggerHeight, 3.0f},
             {0, 0.5f * kTriggerHeight - 1.0f, 0});
  MeshBuilder mb;
  Color post = finish ? Colors::White : Color(0.1f, 0.6f, 1.0f, 1);
  Color banner = finish ? Color(0.1f, 0.1f, 0.1f, 1) : Color(1.0f, 0.85f, 0.1f, 1);
  for (float side : {-1.0f, 1.0f})
    TrackMeshes::AddBox(mb, glm::translate(Matrix4(1.0f), {side * (half + 0.8f), 0.5f * kGateHeight, 0}),
                        {0.8f, kGateHeight, 0.8f}, post);
  // The banner spans 5.3 to 6.5 m, flush with the tops of the posts, and is just wide enough to
  // meet their outer faces.
  TrackMeshes::AddBox(mb, glm::translate(Matrix4(1.0f), {0, kGateHeight - 0.6f, 0}),
                      {2.0f * half + 2.4f, 1.2f, 0.5f}, banner);
  if (finish) {
    // A chequered strip across the road.
    int cells = std::max(4, static_cast<int>(2.0f * half / 1.5f));
    // The cell size is fitted to the deck so that whole cells fill it: a 14 m deck gets 9 cells of
    // about 1.56 m.
    float cell = 2.0f * half / cells;
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < cells; ++i)
        if ((i + row) % 2 == 0)
          TrackMeshes::AddBox(
              mb, glm::translate(Matrix4(1.0f), {-half + (i + 0.5f) * cell, 0.03f, (row - 0.5f) * cell}),
              {cell, 0.04f, cell}, Colors::White);
  }
  GameObject* look3d = GameObject::Create(finish ? "FinishArch" : "Gate", &go->transform());
  AddRenderer(look3d, mb.Build("Gate"), look.structure);
  if (finish) {
    out.finish = &go->transform();
  } else {
    go->AddComponent<CheckPoint_QV>();
    out.checkPoints.push_back(&go->transform());
  }
}

void TrackBuilder::PlaceZoneEnds(const TrackObject& o, const char* startTag, const char* endTag,
                                 Transform* parent) {
  for (int end = 0; end < 2; ++end) {
    float d = end == 0 ? o.from : o.to;
    TrackFrame f = line.At(d);
    // The suffix keeps the two objects apart by name where both ends share a tag.
    std::string name = std::string(end == 0 ? startTag : endTag) + (end == 0 ? "" : "_End");
    GameObject* go = Posed(name, parent, f);
    AddTrigger(go, end == 0 ? startTag : endTag,
               {2.0f * TrackMeshes::HalfDeck(f) + 2.0f, kTriggerHeight, 2.0f},
               {0, 0.5f * kTriggerHeight - 1.0f, 0});
    if (o.kind == TrackObjectKind::Drift) {
      MeshBuilder mb;
      // The stripe spans 1 to 5 cm above the road, so it does not coincide with the surface.
      TrackMeshes::AddBox(mb, glm::translate(Matrix4(1.0f), {0, 0.03f, 0}),
                          {2.0f * TrackMeshes::HalfDeck(f), 0.04f, 0.8f}, Color(1.0f, 0.55f, 0.1f, 1));
      GameObject* line3d = GameObject::Create("DriftLine", &go->transform());
      AddRenderer(line3d, mb.Build("DriftLine"), look.glow);
    }
  }
}

void TrackBuilder::PlaceRevive(float from, float to, Transform* parent) {
  Vector3 lo{1e9f}, hi{-1e9f};
  for (const TrackFrame& f : line.Samples()) {
    if (f.distance < from || f.distance > to) continue;
    lo = glm::min(lo, f.pos);
    hi = glm::max(hi, f.pos);
  }
  // No sample fell within the stretch, so the corners are still inside out and there is nothing to
  // enclose.
  if (lo.x > hi.x) return;
  // Below everything the stretch holds, landings of long drops included, and wide enough to catch a car
  // that flies off sideways.
  float depth = track.style == TrackStyle::Sky ? 30.0f : 25.0f;
  GameObject* go = GameObject::Create("ReviveZone", parent);
  // `depth` is measured to the centre of a 20 m tall box, so its top lies 20 m below the lowest
  // sample on Sky tracks and 15 m below on Ground ones.
  go->transform().SetPosition({(lo.x + hi.x) * 0.5f, lo.y - depth, (lo.z + hi.z) * 0.5f});
  AddTrigger(go, "Revive", {hi.x - lo.x + 160.0f, 20.0f, hi.z - lo.z + 160.0f}, Vec3::zero);
}

// Places a bare marker with no collider or mesh; only its transform is handed on.
void TrackBuilder::PlaceEndWall(const TrackObject& o, Transform* parent, BuiltTrack& out) {
  GameObject* go = Posed("EndWall", parent, line.At(o.at), 0.0f, kNodeHeight);
  out.endWall = &go->transform();
}

int TrackBuilder::CountTriangles(const GameObject& root) {
  std::vector<MeshRenderer*> renderers;
  root.GetComponentsInChildren<MeshRenderer>(renderers, true);
  int total = 0;
  for (MeshRenderer* r : renderers)
    if (r->mesh) total += r->mesh->triangleCount();
  return total;
}

}  // namespace hl
