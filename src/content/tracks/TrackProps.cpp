/*
 * Builds the scene objects for one track item at a time. Place picks a builder by kind; the
 * builder reads a road frame from the spline, either at one distance or at steps along a stretch,
 * and hangs meshes, triggers and behaviour components under the given root. The pieces are linked
 * here by plain pointers, so whatever a behaviour refers to is created before that behaviour is
 * set up. The spline and the look are held by reference and must outlive this object, while the
 * running counter keeps object names apart across calls.
 */
#include "content/tracks/TrackProps.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/GameLayers.h"
#include "content/tracks/TrackMeshes.h"
#include "content/tracks/TrackParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "race/DynamicBehaviour.h"
#include "race/DynamicsEventGenerator.h"
#include "race/MRStuntTriger.h"
#include "race/NitroScript.h"
#include "race/PhysicalObjectHandler.h"
#include "race/Pickable.h"
#include "race/StuntTrigger.h"
#include "race/TargetBoardBreakable.h"
#include "vehicles/EnemyBoost.h"

namespace hl {

namespace {

using namespace TrackParts;

Matrix4 At(const Vector3& p) { return glm::translate(Matrix4(1.0f), p); }

std::shared_ptr<Mesh> BoxMesh(const Vector3& size, const Color& c) {
  MeshBuilder mb;
  TrackMeshes::AddBox(mb, Matrix4(1.0f), size, c);
  return mb.Build("Box");
}

// A solid piece that stays put until something wakes it: a kinematic body, on kProps unless told otherwise.
Rigidbody* LoosePiece(GameObject* go, const Vector3& size, float mass, const char* tag,
                      int layer = GameLayers::kProps) {
  go->layer = layer;
  go->tag = tag;
  go->AddComponentWith<BoxCollider>([&](BoxCollider& b) { b.SetSize(size); });
  // The body is kinematic, so gravity and contacts leave it where it was placed until other code
  // clears the flag; the mass only matters from then on.
  return go->AddComponentWith<Rigidbody>([&](Rigidbody& rb) {
    rb.SetMass(mass);
    rb.SetIsKinematic(true);
  });
}

// Takes the base class by reference, so the MRStuntTriger of a mega ramp goes through the same
// copy as a plain StuntTrigger.
void ApplyStunt(StuntTrigger& s, const StuntSettings& from) {
  s.SpeedThreshold = from.SpeedThreshold;
  s.Min_StuntTime = from.Min_StuntTime;
  s.Max_StuntTime = from.Max_StuntTime;
  s.StuntSpeed = from.StuntSpeed;
}

// Fixed variety for the scenery, cycled rather than drawn at random so every run looks the same.
constexpr float kBlockWidths[] = {14, 22, 10, 26, 16, 12, 20};
// The table lengths 7, 8 and 5 share no factor, and the steps of 3 and 2 used by Buildings share
// none with 8 and 5. Every entry therefore gets used, and a full combination of sizes returns only
// after 280 blocks.
constexpr float kBlockHeights[] = {18, 34, 12, 48, 24, 62, 28, 15};
constexpr float kBlockDepths[] = {14, 18, 12, 22, 16};
const Color kBlockColours[] = {{0.62f, 0.6f, 0.58f, 1},  {0.45f, 0.52f, 0.6f, 1}, {0.75f, 0.68f, 0.55f, 1},
                               {0.35f, 0.38f, 0.45f, 1}, {0.7f, 0.45f, 0.35f, 1}, {0.55f, 0.62f, 0.55f, 1}};

// The index must not be negative: the cast would turn it into a huge unsigned number and the cycle
// would lose its order.
template <class T, std::size_t N>
const T& Cycle(const T (&table)[N], int i) {
  return table[static_cast<std::size_t>(i) % N];
}

}  // namespace

// All coins share this one mesh and material, so a long row adds objects but no new geometry.
TrackProps::TrackProps(const TrackSpline& l, const TrackLook& lk) : line(l), look(lk) {
  coinMesh = MeshBuilder::Cylinder(0.7f, 0.18f, 8);
  coinMaterial = std::make_shared<Material>(Color(1.0f, 0.78f, 0.1f, 1));
  coinMaterial->name = "Coin";
}

// A kind without a case here is skipped silently. Nitro and boost share one builder, told apart by
// the flag.
void TrackProps::Place(const TrackObject& o, Transform* root) {
  switch (o.kind) {
    case TrackObjectKind::Ramp:
      Ramp(o, root);
      break;
    case TrackObjectKind::Coins:
      Coins(o, root);
      break;
    case TrackObjectKind::Nitro:
      Pad(o, root, true);
      break;
    case TrackObjectKind::Boost:
      Pad(o, root, false);
      break;
    case TrackObjectKind::Board:
      Board(o, root);
      break;
    case TrackObjectKind::Props:
      Props(o, root);
      break;
    case TrackObjectKind::Obstacle:
      Obstacle(o, root);
      break;
    case TrackObjectKind::Buildings:
      Buildings(o, root);
      break;
    default:
      break;
  }
}

void TrackProps::Ramp(const TrackObject& o, Transform* root) {
  TrackFrame f = line.At(o.at);
  // A width of zero or less means "not given", and the ramp then spans the whole deck.
  float width = o.width > 0.0f ? o.width : 2.0f * TrackMeshes::HalfDeck(f);
  GameObject* ramp = Posed((o.mega ? "MegaRamp_" : "Ramp_") + std::to_string(counter++), root, f, o.offset);
  ramp->layer = GameLayers::kGround;
  Color top = o.mega ? Color(1.0f, 0.5f, 0.1f, 1) : Color(1.0f, 0.85f, 0.15f, 1);
  std::shared_ptr<Mesh> mesh =
      TrackMeshes::RampMesh(o.length, o.height, width, top, Color(0.15f, 0.15f, 0.18f, 1));
  // The collider is made from the mesh that is drawn, so the surface driven on and the visible one
  // cannot drift apart.
  AddMeshCollider(ramp, *mesh);
  AddRenderer(ramp, mesh, look.structure);
  if (!o.stunt.present) return;
  // The lip: the stunt starts when the car leaves this volume over the ramp's top edge.
  GameObject* lip = GameObject::Create("JumpStunt", &ramp->transform());
  // With a depth of 4 around this point, the trigger covers the last 4 metres of the ramp. For a
  // ramp 20 long and 3 high it runs from 16 to 20 along the ramp and from 2 to 7 in height.
  lip->transform().SetLocalPosition({0, o.height, o.length - 2.0f});
  AddTrigger(lip, "JumpStunt", {width, 5.0f, 4.0f}, {0, 1.5f, 0});
  if (!o.mega) {
    lip->AddComponentWith<StuntTrigger>([&](StuntTrigger& s) { ApplyStunt(s, o.stunt); });
    return;
  }
  GameObject* cam = GameObject::Create("RampCamera", &ramp->transform());
  // The camera point stands 28 metres outside the ramp's edge, 10 above the lip and 30 beyond it,
  // looking back at the lip. Its position has to be set before LookAt, which works out the
  // direction from where the point stands.
  Vector3 lipWorld = ramp->transform().TransformPoint({0, o.height, o.length});
  cam->transform().SetPosition(
      ramp->transform().TransformPoint({0.5f * width + 28.0f, o.height + 10.0f, o.length + 30.0f}));
  cam->transform().LookAt(lipWorld);
  lip->AddComponentWith<MRStuntTriger>([&](MRStuntTriger& s) {
    ApplyStunt(s, o.stunt);
    s.CameraTransform = &cam->transform();
  });
}

void TrackProps::Coins(const TrackObject& o, Transform* root) {
  GameObject* row = GameObject::Create("Coins_" + std::to_string(counter++), root);
  int k = 0;
  // The small tolerance keeps the last coin when repeated float additions land just past `to`.
  // `every` must be positive, or the loop would never get past the end.
  for (float d = o.from; d <= o.to + 1e-3f; d += o.every, ++k) {
    // The step still counts here, so `k` moves on across a gap and the weave continues behind it
    // as if the missing coins were there.
    if (line.InGap(d)) continue;
    TrackFrame f = line.At(d);
    // One full swing takes just under 8 coins. With offset 0 and weave 3, coin 0 sits at 0, coin 2
    // at about 3, coin 4 near 0 again and coin 6 at about -3.
    float side = o.offset + o.weave * std::sin(0.8f * static_cast<float>(k));
    GameObject* coin = Posed("Coin_" + std::to_string(k), &row->transform(), f, side, 1.5f);
    AddTrigger(coin, "Coin", {1.8f, 1.8f, 1.8f}, Vec3::zero);
    coin->AddComponentWith<Pickable>([](Pickable& p) { p.pickableType = PickableType::Coins; });
    // The disc is a child of its own so that tilting it leaves the coin's trigger box upright.
    GameObject* face = GameObject::Create("CoinFace", &coin->transform());
    face->transform().SetLocalEulerAngles({90, 0, 0});  // the disc faces the oncoming car
    AddRenderer(face, coinMesh, coinMaterial, false);   // hidden once picked up: never batched
  }
}

void TrackProps::Pad(const TrackObject& o, Transform* root, bool nitro) {
  TrackFrame f = line.At(o.at);
  // Without a given width the pad is 8 metres wide, or as wide as the road where that is narrower.
  float width = o.width > 0.0f ? o.width : std::min(8.0f, f.width);
  GameObject* pad =
      Posed((nitro ? "NitroZone_" : "BoostZone_") + std::to_string(counter++), root, f, o.offset);
  AddTrigger(pad, nitro ? "Nitro" : "Boost", {width, 5.0f, o.length}, {0, 1.5f, 0});
  if (nitro)
    pad->AddComponent<NitroScript>();
  else
    pad->AddComponent<EnemyBoost>();
  MeshBuilder mb;
  Color c = nitro ? Color(0.1f, 0.8f, 1.0f, 1) : Color(1.0f, 0.25f, 0.8f, 1);
  // For a pad 15 long the bars are 3 long and centred at -5, 0 and 5, which leaves 2 metres
  // between them and 1 at either end. All three go into one mesh.
  for (int i = 0; i < 3; ++i)  // three glowing bars along the pad
    TrackMeshes::AddBox(mb, At({0, 0.03f, (i - 1) * o.length / 3.0f}), {width, 0.04f, o.length / 5.0f}, c);
  GameObject* glow = GameObject::Create("Pad", &pad->transform());
  AddRenderer(glow, mb.Build("Pad"), look.glow);
}

void TrackProps::Board(const TrackObject& o, Transform* root) {
  TrackFrame f = line.At(o.at);
  float width = o.width > 0.0f ? o.width : f.width;
  GameObject* board = Posed("Board_" + std::to_string(counter++), root, f, o.offset);
  // The trigger reaches 3 metres to either side of the thin pieces, so a car enters it before it
  // touches them.
  AddTrigger(board, "Breakable", {width + 1.0f, 5.0f, 6.0f}, {0, 2.0f, 0});
  const int across = 4, high = 2;
  // Each piece is 5 cm narrower than its slot, so neighbours do not touch.
  Vector3 piece{width / across - 0.05f, 1.4f, 0.3f};
  std::shared_ptr<Mesh> meshes[2] = {BoxMesh(piece, Color(0.9f, 0.15f, 0.1f, 1)),
                                     BoxMesh(piece, Colors::White)};
  std::vector<Rigidbody*> bodies;
  for (int y = 0; y < high; ++y)
    for (int x = 0; x < across; ++x) {
      GameObject* p = GameObject::Create("Piece_" + std::to_string(y * across + x), &board->transform());
      // For a board 12 wide the slots are 3 wide with centres at -4.5, -1.5, 1.5 and 4.5. The two
      // rows are centred at 1.1 and 2.5, so the board spans heights 0.4 to 3.2.
      p->transform().SetLocalPosition(
          {-0.5f * width + (x + 0.5f) * width / across, 0.4f + (y + 0.5f) * 1.4f, 0});
      bodies.push_back(LoosePiece(p, piece, 3.0f, "Hurdle", GameLayers::kBreakable));
      AddRenderer(p, meshes[(x + y) % 2], look.structure, false);
    }
  GameLayers::IgnoreCollisions();
  AudioSource* crack = board->AddComponentWith<AudioSource>([](AudioSource& a) { a.playOnAwake = false; });
  board->AddComponentWith<TargetBoardBreakable>([&](TargetBoardBreakable& t) {
    t.allRigidBodies = bodies;
    t.BreakSound = crack;
  });
}

void TrackProps::Props(const TrackObject& o, Transform* root) {
  TrackFrame f = line.At(o.at);
  // The zone stays on the centre line and `offset` is added to each prop instead, so the trigger
  // covers the full deck wherever the props stand.
  GameObject* zone = Posed("PropZone_" + std::to_string(counter++), root, f, 0.0f);
  AddTrigger(zone, "PropZone", {2.0f * TrackMeshes::HalfDeck(f) + 4.0f, 8.0f, o.length + 24.0f},
             {0, 3.0f, 0});
  Vector3 size{0.7f, 1.0f, 0.7f};
  std::shared_ptr<Mesh> cone = BoxMesh(size, Color(1.0f, 0.45f, 0.05f, 1));
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < o.count; ++i) {
    // The four columns spread over 80% of the road: on a width of 14 they stand at -5.6, -1.87,
    // 1.87 and 5.6 before the offset.
    float across = (static_cast<float>(i % 4) - 1.5f) / 1.5f * 0.4f * f.width + o.offset;
    // Rows are 3 metres apart whatever `length` says, as that only sizes the trigger. Both
    // divisions by 4 are whole-number ones: 12 props give rows at -4.5, -1.5 and 1.5.
    float along = (static_cast<float>(i / 4) - 0.5f * (o.count / 4)) * 3.0f;
    GameObject* p = GameObject::Create("Prop_" + std::to_string(i), &zone->transform());
    // Every second row shifts 1.2 sideways to stagger the props. The height of 0.5 is half a prop,
    // which puts its base on the road.
    p->transform().SetLocalPosition({across + (i / 4 % 2) * 1.2f, 0.5f, along});
    bodies.push_back(LoosePiece(p, size, 4.0f, "Prop"));
    AddRenderer(p, cone, look.structure, false);
  }
  zone->AddComponentWith<PhysicalObjectHandler>([&](PhysicalObjectHandler& h) {
    h.AreaCollider = zone;
    h.RigidBodies = bodies;
  });
}

void TrackProps::Obstacle(const TrackObject& o, Transform* root) {
  TrackFrame f = line.At(o.at);
  GameObject* holder = Posed("MovingObstacle_" + std::to_string(counter++), root, f, o.offset);
  Transform* ends[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* wp = GameObject::Create("Waypoint_" + std::to_string(i), &holder->transform());
    // The waypoints lie half the travel to either side; 1.3 is half the block's height, so it
    // slides with its base at road level.
    wp->transform().SetLocalPosition({(i == 0 ? -0.5f : 0.5f) * o.travel, 1.3f, 0});
    ends[i] = &wp->transform();
  }
  Vector3 size{3.0f, 2.6f, 3.0f};
  GameObject* block = GameObject::Create("Block", &holder->transform());
  block->transform().SetLocalPosition(ends[0]->localPosition());
  LoosePiece(block, size, 50.0f, "Obstacle");
  AddRenderer(block, BoxMesh(size, Color(0.85f, 0.1f, 0.35f, 1)), look.structure, false);
  block->SetActive(false);  // shown when the player arrives
  // The behaviour sits on the holder because the block itself starts inactive. The path ends on
  // the waypoint it began with, so a loop restarts without a jump.
  DynamicBehaviour* path = holder->AddComponentWith<DynamicBehaviour>([&](DynamicBehaviour& d) {
    d.dynamicref = &block->transform();
    d.DPath = {ends[0], ends[1], ends[0]};
    d.speed = o.speed;
    d.rotationtime = 0.2f;
    d.pathType = PathType::Linear;
    d.pathMode = PathMode::Ignore;
    d.ease = Ease::InOutSine;
    d.isLoop = true;
  });
  // The trigger lies 45 metres ahead of the obstacle but never before the start of the line: an
  // obstacle at 30 gets its trigger at 0, even on a closed track.
  TrackFrame before = line.At(std::max(0.0f, o.at - 45.0f));
  GameObject* start = Posed("ObstacleTrigger", &holder->transform(), before);
  AddTrigger(start, "ObstacleTrigger", {2.0f * TrackMeshes::HalfDeck(before) + 2.0f, 8.0f, 3.0f},
             {0, 3.0f, 0});
  start->AddComponentWith<DynamicsEventGenerator>([&](DynamicsEventGenerator& g) {
    g.behaviour = path;
    g.dynamicRef = block;
  });
}

// Tests a circle on the ground plan against every sample of the line, not just the nearby stretch,
// so a block beside one part of the track cannot stand in another part that comes past. Height is
// ignored, which also keeps blocks from under or over raised road.
bool TrackProps::ClearOfRoad(const Vector3& centre, float radius) const {
  for (const TrackFrame& f : line.Samples()) {
    Vector3 d = f.pos - centre;
    d.y = 0.0f;
    float keep = radius + TrackMeshes::HalfDeck(f) + 6.0f;
    if (glm::dot(d, d) < keep * keep) return false;
  }
  return true;
}

void TrackProps::Buildings(const TrackObject& o, Transform* root) {
  MeshBuilder mb;
  int k = 0;
  for (float d = o.from; d <= o.to + 1e-3f; d += o.every) {
    TrackFrame f = line.At(d);
    // Flattening the road's side direction keeps the blocks upright and level beside a banked
    // stretch.
    Vector3 flat = Vec3::Normalized(Vector3(f.right.x, 0.0f, f.right.z));
    for (float side : {-1.0f, 1.0f}) {
      // Counted before the clearance test, so a refused block uses up its number and those after
      // it keep their sizes and colours.
      ++k;
      Vector3 size{Cycle(kBlockWidths, k), Cycle(kBlockHeights, k * 3 + 1), Cycle(kBlockDepths, k * 2)};
      // Depth points away from the road, so adding half of it puts the near face 16, 22 or 28
      // metres beyond the deck. Block 1 is 22 wide, 24 high and 12 deep, and its centre lies 28
      // metres beyond the deck.
      float setback = TrackMeshes::HalfDeck(f) + 16.0f + 0.5f * size.z + static_cast<float>(k % 3) * 6.0f;
      Vector3 centre = f.pos + flat * (side * setback);
      // The base is sunk 10 cm below the road's centre height.
      centre.y = f.pos.y - 0.1f + 0.5f * size.y;
      // Half the diagonal of a square is about 0.707 of its side, so 0.72 of the longer side gives
      // a circle that holds the whole footprint at any angle.
      if (!ClearOfRoad(centre, 0.72f * std::max(size.x, size.z))) continue;
      Matrix4 m = At(centre) * glm::mat4_cast(Quat::LookRotation(flat * side, Vec3::up));
      TrackMeshes::AddBox(mb, m, size, Cycle(kBlockColours, k));
    }
  }
  // The whole stretch becomes one mesh. If every block was refused, no object is made and no
  // number is used up.
  if (mb.vertexCount() > 0) MeshChild("Buildings_" + std::to_string(counter++), root, mb, look.structure, -1);
}

}  // namespace hl
