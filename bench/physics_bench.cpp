// One physics step with six hover cars (2 x 1 x 4 m boxes of 1200 kg) over a 20,000-triangle undulating
// ground, each casting one ray down per step and pushed up by what it finds: through the engine (goal:
// under 0.1 ms a step and under 1.5x bare Bullet) and as the same world in bare Bullet. Also reports heap
// allocations per step once the scene is built (goal: none): `allocs_per_step` counts operator new,
// `bullet_allocs_per_step` Bullet's own aligned allocator.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace hl;

// Kept apart from gAllocations: the hook below calls malloc directly, so an allocation made
// through it does not pass operator new and is not counted twice.
std::atomic<long long> gBulletAllocations{0};
void* CountedBulletAlloc(std::size_t size) {
  gBulletAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void BulletFree(void* p) { std::free(p); }
// The global instance installs the hooks during static initialisation, before main builds a scene,
// so the blocks Bullet allocates for a scene are released by the matching free function.
struct InstallBulletCounter {
  InstallBulletCounter() { btAlignedAllocSetCustom(&CountedBulletAlloc, &BulletFree); }
} gInstallBulletCounter;

constexpr int kCells = 100;  // 100 x 100 quads: 20,000 triangles
// Metres between grid points. The ground spans 200 m, from -100 to 100 on both axes, which leaves
// 20 m beyond the points where the cars turn.
constexpr float kCell = 2.0f;
constexpr int kCars = 6;
constexpr float kStep = 0.02f;
constexpr float kHoverHeight = 1.5f;
constexpr float kRayLength = 5.0f;
// A layer index, shifted into a bit for the ray mask. The cars sit on layer 9, so the engine's
// rays pass them by.
constexpr int kGroundLayer = 8;

float GroundHeight(float x, float z) { return 0.6f * std::sin(x * 0.05f) * std::cos(z * 0.07f); }

// Fills the grid row by row for both scenes. The vectors must arrive empty, as the indices count
// from vertex 0. The result is 101 x 101 = 10,201 vertices and 60,000 indices.
void BuildGround(std::vector<Vector3>& v, std::vector<std::uint32_t>& idx) {
  const float half = kCells * kCell * 0.5f;
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x) {
      float px = x * kCell - half, pz = z * kCell - half;
      v.emplace_back(px, GroundHeight(px, pz), pz);
    }
  for (std::uint32_t z = 0; z < kCells; ++z)
    for (std::uint32_t x = 0; x < kCells; ++x) {
      // The quad's corner with the lowest x and z; adding kCells + 1 moves one row on. Quad x 1, z
      // 0 gives the triangles 1, 102, 103 and 1, 103, 2, both wound so that their normals point
      // up.
      std::uint32_t a = z * (kCells + 1) + x;
      idx.insert(idx.end(), {a, a + kCells + 1, a + kCells + 2, a, a + kCells + 2, a + 1});
    }
}

// Gives each car its own lane, 20 m apart in x from -50 to 50. At height 2 the box's underside is
// at 1.5, clear of the ground's highest possible 0.6.
Vector3 CarStart(int i) { return Vector3(-50.0f + 20.0f * static_cast<float>(i), 2.0f, -40.0f + 5.0f * i); }

// The same regulator on both sides: spring to the hover height, damped, plus gravity compensation; the
// car drives back and forth along z.
float HoverAcceleration(bool hit, float distance, float verticalSpeed) {
  if (!hit) return 0.0f;
  // At rest at 1.5 m this is exactly 9.81, which cancels gravity. At 1.2 m it is 13.41, a net 3.6
  // upwards. Far above the hover height it turns negative and pulls the car down.
  return 9.81f + 12.0f * (kHoverHeight - distance) - 4.0f * verticalSpeed;
}
// Returns the velocity change that reverses the car, or 0 for none: at z 81 with vz 10 it is -20,
// leaving -10. The test on the sign of vz stops the car being flipped back on the next step, while
// it is still past the limit.
float TurnAround(float z, float vz) {
  if (z > 80.0f && vz > 0.0f) return -2.0f * vz;
  if (z < -80.0f && vz < 0.0f) return -2.0f * vz;
  return 0.0f;
}

class HoverProbe : public Component {
 public:
  // Null until Start has run, and FixedUpdate uses it unchecked. The scene's settling frames come
  // first, so a benchmark may call FixedUpdate directly.
  Rigidbody* body = nullptr;
  void Start() override { body = GetComponent<Rigidbody>(); }
  void FixedUpdate() override {
    RaycastHit hit;
    Vector3 p = transform().position();
    // Cast along the car's own down axis, so a tilted car measures a slanted distance, while the
    // force below still acts along world up.
    bool found = Physics::Raycast(p, -transform().up(), hit, kRayLength, 1 << kGroundLayer);
    Vector3 v = body->velocity();
    body->AddForce(Vec3::up * HoverAcceleration(found, hit.distance, v.y), ForceMode::Acceleration);
    if (float dv = TurnAround(p.z, v.z); dv != 0.0f) body->AddForce({0, 0, dv}, ForceMode::VelocityChange);
  }
};

struct EngineScene {
  Engine engine;
  // Initialised before the constructor body runs, so the physics world is in place when the
  // colliders and bodies are created.
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  std::vector<HoverProbe*> probes;
  EngineScene() {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    BuildGround(v, idx);
    GameObject* ground = GameObject::Create("ground");
    ground->layer = kGroundLayer;
    ground->AddComponentWith<MeshCollider>([&](MeshCollider& m) { m.SetMesh(std::move(v), std::move(idx)); });
    for (int i = 0; i < kCars; ++i) {
      GameObject* car = GameObject::Create("car");
      car->layer = 9;
      car->transform().SetPosition(CarStart(i));
      car->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({2, 1, 4}); });
      Rigidbody* rb = car->AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetMass(1200.0f); });
      // Matches the bare bodies, which keep Bullet's default angular damping of zero.
      rb->angularDrag = 0.0f;
      rb->SetVelocity({0, 0, 10});
      probes.push_back(car->AddComponent<HoverProbe>());
    }
    for (int i = 0; i < 100; ++i) engine.Frame(kStep);  // settle, past every Start
  }
};

void BM_EngineFrame(benchmark::State& state) {
  EngineScene scene;
  // Read after the scene has been built and settled, so only what the measured steps allocate is
  // reported.
  long long before = hl::bench::gAllocations.load(), bulletBefore = gBulletAllocations.load();
  long long steps = 0;
  for (auto _ : state) {
    scene.engine.Frame(kStep);
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(steps);
  state.counters["bullet_allocs_per_step"] =
      static_cast<double>(gBulletAllocations.load() - bulletBefore) / static_cast<double>(steps);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Just the physics work of a frame: the six probes' rays and forces, then the world's step.
void BM_EngineFixedStep(benchmark::State& state) {
  EngineScene scene;
  long long before = hl::bench::gAllocations.load(), bulletBefore = gBulletAllocations.load();
  long long steps = 0;
  for (auto _ : state) {
    // Forces first, then the step, the same order as BareScene::Step. Swapping them would make the
    // forces act one step late.
    for (HoverProbe* p : scene.probes) p->FixedUpdate();
    scene.world.FixedStep(kStep);
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(steps);
  state.counters["bullet_allocs_per_step"] =
      static_cast<double>(gBulletAllocations.load() - bulletBefore) / static_cast<double>(steps);
}
BENCHMARK(BM_EngineFixedStep)->Unit(benchmark::kMicrosecond);

// The same world in bare Bullet, set up as the adapter sets it up.
struct BareScene {
  // Declaration order matters: the dispatcher takes the address of config, and the world takes the
  // addresses of all four objects before it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bullet reads these two arrays in place through the mesh interface, so they must stay alive and
  // unresized as long as the ground shape is used.
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::unique_ptr<btBvhTriangleMeshShape> groundShape;
  btTriangleInfoMap edgeInfo;
  std::unique_ptr<btRigidBody> ground;
  // Bullet takes half extents: this is the 2 x 1 x 4 box of the engine scene.
  btBoxShape carShape{btVector3(1.0f, 0.5f, 2.0f)};
  std::vector<std::unique_ptr<btRigidBody>> cars;

  // Corrects contact normals at edges shared by two ground triangles, so a sliding box does not
  // catch on them. Either object may be the ground, hence both orders; the call whose first object
  // is not a triangle does nothing.
  static bool AdjustEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int p0, int i0,
                          const btCollisionObjectWrapper* w1, int p1, int i1) {
    btAdjustInternalEdgeContacts(cp, w1, w0, p1, i1);
    btAdjustInternalEdgeContacts(cp, w0, w1, p0, i0);
    return true;
  }

  BareScene() {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    BuildGround(v, idx);
    for (const Vector3& p : v) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    indices.assign(idx.begin(), idx.end());
    mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(v.size()), vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    groundShape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
    btGenerateInternalEdgeInfo(groundShape.get(), &edgeInfo);
    gContactAddedCallback = &AdjustEdges;
    ground = std::make_unique<btRigidBody>(0.0f, nullptr, groundShape.get());
    // The contact callback is a global, and Bullet calls it only when one of the two objects
    // carries this flag. Without the flag the edge correction would not run.
    ground->setCollisionFlags(ground->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    world.addRigidBody(ground.get());
    world.setGravity(btVector3(0, -9.81f, 0));
    // Refreshes the bounds of active bodies only, so the static ground costs nothing here.
    world.setForceUpdateAllAabbs(false);
    btVector3 inertia;
    carShape.calculateLocalInertia(1200.0f, inertia);
    for (int i = 0; i < kCars; ++i) {
      Vector3 s = CarStart(i);
      btRigidBody::btRigidBodyConstructionInfo info(1200.0f, nullptr, &carShape, inertia);
      info.m_startWorldTransform.setOrigin(btVector3(s.x, s.y, s.z));
      auto car = std::make_unique<btRigidBody>(info);
      car->setLinearVelocity(btVector3(0, 0, 10));
      // Keeps the cars from falling asleep, so each step simulates all six.
      car->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(car.get());
      cars.push_back(std::move(car));
    }
    for (int i = 0; i < 100; ++i) Step();
  }

  // Leaves out the casting car, as the ray starts at its centre. The engine's probe does this with
  // a layer mask instead.
  struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    const btCollisionObject* self = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
    }
  };

  void Step() {
    for (auto& car : cars) {
      const btTransform& t = car->getWorldTransform();
      btVector3 from = t.getOrigin();
      // Column 1 of the basis is the car's up axis in world space, so this is the same ray as the
      // probe's.
      btVector3 to = from - t.getBasis().getColumn(1) * kRayLength;
      GroundRay ray(from, to);
      ray.self = car.get();
      world.rayTest(from, to, ray);
      btVector3 v = car->getLinearVelocity();
      // The hit fraction runs from 0 to 1 along the ray: 0.3 of 5 m is the hover height of 1.5 m.
      // Without a hit it stays 1 and the distance is ignored.
      float a = HoverAcceleration(ray.hasHit(), ray.m_closestHitFraction * kRayLength, v.y());
      // Multiplied by the mass because Bullet takes a force where the probe passes an
      // acceleration; the impulse below is scaled likewise. Bullet clears forces after the step,
      // so they are applied anew each time.
      car->applyCentralForce(btVector3(0, a * 1200.0f, 0));
      if (float dv = TurnAround(from.z(), v.z()); dv != 0.0f)
        car->applyCentralImpulse(btVector3(0, 0, dv * 1200.0f));
    }
    // Zero substeps makes Bullet advance once by exactly the given time, with no accumulator or
    // interpolation.
    world.stepSimulation(kStep, 0, kStep);
  }
};

// The baseline for BM_EngineFixedStep: the same rays, forces and step, without the engine around
// them.
void BM_BareBulletStep(benchmark::State& state) {
  BareScene scene;
  long long before = hl::bench::gAllocations.load(), bulletBefore = gBulletAllocations.load();
  long long steps = 0;
  for (auto _ : state) {
    scene.Step();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(steps);
  state.counters["bullet_allocs_per_step"] =
      static_cast<double>(gBulletAllocations.load() - bulletBefore) / static_cast<double>(steps);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
