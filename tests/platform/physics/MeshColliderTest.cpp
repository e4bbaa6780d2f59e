/*
 * Exercises mesh colliders by letting boxes rest and slide on them and by casting rays at them,
 * including meshes that are split into parts, scaled, moved or invalid. The part size is static
 * state that outlives a test, so the tests that change it also put the maximum back. Tests that
 * expect an error report send debug lines to a local vector and detach it before reading, because
 * the vector dies with the test.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Debug.h"

namespace hl {
namespace {

class MeshColliderTest : public PhysicsTest {};

TEST_F(MeshColliderTest, BoxComesToRestOnTheGround) {
  FlatGround();
  GameObject* box = Box("box", {0.3f, 3.0f, -0.7f}, {1, 1, 1});
  Rigidbody* rb = Body(box, 10.0f);
  // Three seconds: the fall of 2.5 m takes about 0.7 s and the rest is for settling. Half the box
  // height then gives y = 0.5.
  Step(150);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
  EXPECT_LT(Quat::Angle(rb->rotation(), Quat::identity), 1.0f);
}

// Sliding fast across the seams of a flat triangle mesh must not throw a body into the air, whichever of
// the two was made first.
TEST_F(MeshColliderTest, FastSlideAcrossSeamsStaysOnTheGround) {
  for (bool groundFirst : {true, false}) {
    GameObject* ground = nullptr;
    if (groundFirst)
      ground = Ground(
          60, 1.0f, [](float, float) { return 0.0f; }, "ground");
    GameObject* box = Box("slider", {-25, 0.5f, 0.25f}, {1, 1, 1});
    Rigidbody* rb = Body(box, 50.0f);
    if (!groundFirst)
      ground = Ground(
          60, 1.0f, [](float, float) { return 0.0f; }, "ground");
    box->GetComponent<BoxCollider>()->SetFriction(0.0f);
    ground->GetComponent<MeshCollider>()->SetFriction(0.0f);
    Step(5);
    // 60 steps at 30 m/s cover 36 m, from x = -25 to about 11, and z ends near 14.7. Both stay
    // within the ground, which reaches 30 m from the origin. Friction is zero on both colliders,
    // so the box keeps this speed across the seams.
    rb->SetVelocity({30, 0, 12});
    float highest = 0.0f, fastestUp = 0.0f;
    for (int i = 0; i < 60; ++i) {
      Step(1);
      highest = std::max(highest, box->transform().position().y);
      fastestUp = std::max(fastestUp, rb->velocity().y);
    }
    // The centre rides at 0.5, so this allows a hop of 0.1 m at most.
    EXPECT_LT(highest, 0.6f) << (groundFirst ? "ground made first" : "box made first");
    EXPECT_LT(fastestUp, 0.5f);
    EXPECT_GT(box->transform().position().x, 0.0f) << "it did slide";
    Destroy(box);
    Destroy(ground);
    Step(1);
  }
}

// A mesh past what one Bullet tree can number goes in parts; the parts must meet as one mesh does: every
// point of the ground is hit, and a body sliding over the seams between parts is not thrown up.
TEST_F(MeshColliderTest, AMeshGivenInPartsActsAsOneMesh) {
  // Restores the part size in a destructor, because a failed ASSERT returns from the test at once
  // and would skip a plain call at the end.
  struct Restore {
    ~Restore() { MeshCollider::SetTrianglesPerPart(MeshCollider::kMaxTrianglesPerPart); }
  } restore;
  // 9 triangles a part: 800 parts of the 7200.
  for (int part : {MeshCollider::kMaxTrianglesPerPart, 500, 9}) {
    SCOPED_TRACE(part);
    // Set before the ground is made, so that its mesh is split by this size. With 500, the 60 * 60
    // * 2 = 7200 triangles need 15 parts, the last one not full.
    MeshCollider::SetTrianglesPerPart(part);
    GameObject* ground = Ground(
        60, 1.0f, [](float, float) { return 0.0f; }, "ground");
    Step(1);
    // 20 by 20 rays. Each lands on a cell centre, which lies on the diagonal shared by the two
    // triangles of the quad, so a gap along that edge would show as a miss.
    for (float x = -29.5f; x < 30.0f; x += 3.0f) {
      for (float z = -29.5f; z < 30.0f; z += 3.0f) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 2.0f, z}, Vec3::down, hit)) << x << ", " << z;
        EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
      }
    }
    GameObject* box = Box("slider", {-25, 0.5f, 0.25f}, {1, 1, 1});
    Rigidbody* rb = Body(box, 50.0f);
    box->GetComponent<BoxCollider>()->SetFriction(0.0f);
    ground->GetComponent<MeshCollider>()->SetFriction(0.0f);
    Step(5);
    rb->SetVelocity({30, 0, 12});
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
      Step(1);
      highest = std::max(highest, box->transform().position().y);
    }
    EXPECT_LT(highest, 0.6f);
    EXPECT_GT(box->transform().position().x, 0.0f) << "it did slide";
    Destroy(box);
    Destroy(ground);
    Step(1);
  }
}

TEST_F(MeshColliderTest, AMeshOfMorePartsThanBulletNumbersIsReportedAndCollidesWithNothing) {
  MeshCollider::SetTrianglesPerPart(7);  // 7200 triangles: 1029 parts
  std::vector<std::string> lines;
  Debug::CaptureInto(&lines);
  Ground(
      60, 1.0f, [](float, float) { return 0.0f; }, "ground");
  Step(1);
  Debug::CaptureInto(nullptr);
  // Both settings are put back before the first check, since a failed ASSERT would leave the test
  // early.
  MeshCollider::SetTrianglesPerPart(MeshCollider::kMaxTrianglesPerPart);
  EXPECT_FALSE(Physics::Raycast({0.2f, 2, 0.2f}, Vec3::down));
  ASSERT_FALSE(lines.empty());
  // The report names the object and its triangle count, so the mesh can be found in a scene.
  EXPECT_NE(lines.back().find("'ground': 7200 triangles"), std::string::npos) << lines.back();
}

TEST_F(MeshColliderTest, ScaleAppliesAndMovingTheTransformMovesIt) {
  GameObject* ground = FlatGround(4, 1.0f);  // 4 m square
  // The half width grows from 2 m to 20 m, so the ray at x = 15 hits only if the scale reaches the
  // collider.
  ground->transform().SetLocalScale({10, 1, 10});
  Step(1);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({15, 5, 0}, Vec3::down, hit)) << "scaled to 40 m";
  ground->transform().SetPosition({0, -2, 0});
  Step(1);
  ASSERT_TRUE(Physics::Raycast({15, 5, 0}, Vec3::down, hit));
  // From y = 5 down to the ground at y = -2 is 7 m.
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
}

TEST_F(MeshColliderTest, BrokenMeshIsReportedAndLeftEmpty) {
  std::vector<std::string> lines;
  Debug::CaptureInto(&lines);
  GameObject* go = GameObject::Create("track");
  auto* m = go->AddComponent<MeshCollider>();
  // Only vertices 0 to 2 exist, so index 7 points past the end. The mesh is refused and the
  // collider keeps no triangles.
  m->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7});
  Debug::CaptureInto(nullptr);
  EXPECT_EQ(m->triangleCount(), 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("track"), std::string::npos);
  EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0.2f}, Vec3::down));
  // A collider without triangles must also get through a simulation step.
  Step(1);
}

}  // namespace
}  // namespace hl
