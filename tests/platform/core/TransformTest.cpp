/*
 * Checks positions and directions through parents, changes of parent, and the helpers for angles,
 * vectors and quaternions. Vectors are compared within a small tolerance, since rotations leave
 * rounding errors. The cases also pin the conventions: angles are in degrees, and those read back
 * from a rotation are expected in the range from 0 to 360.
 */
#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"

namespace hl {
namespace {

void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(EngineTest, WorldPoseComesThroughTheParents) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c", &p->transform());
  p->transform().SetPosition({10, 0, 0});
  p->transform().SetRotation(Quat::Euler(0, 90, 0));
  p->transform().SetLocalScale({2, 2, 2});
  c->transform().SetLocalPosition({0, 0, 1});
  ExpectVec(c->transform().position(), {12, 0, 0});  // +Z under a 90° yaw is +X, scaled by 2
  ExpectVec(c->transform().forward(), {1, 0, 0});
  c->transform().SetPosition({10, 4, 0});
  // The world offset from the parent is (0, 4, 0); the yaw leaves Y alone and the scale of 2
  // halves it.
  ExpectVec(c->transform().localPosition(), {0, 2, 0});
  ExpectVec(p->transform().InverseTransformPoint(c->transform().position()), {0, 2, 0});
}

TEST_F(EngineTest, ReparentingKeepsWorldPoseOrLocalPose) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  a->transform().SetPosition({5, 0, 0});
  a->transform().SetRotation(Quat::Euler(0, 180, 0));
  c->transform().SetPosition({1, 2, 3});
  c->transform().SetParent(&a->transform(), true);
  ExpectVec(c->transform().position(), {1, 2, 3});
  // The world offset from the new parent is (-4, 2, 3), and undoing its 180 degree yaw flips the
  // signs of X and Z.
  ExpectVec(c->transform().localPosition(), {4, 2, -3});
  c->transform().SetParent(&b->transform(), false);
  // Passing false keeps the local position, and b sits unrotated at the origin, so the old local
  // numbers become the world ones.
  ExpectVec(c->transform().position(), {4, 2, -3});
  EXPECT_EQ(b->transform().childCount(), 1);
  EXPECT_EQ(a->transform().childCount(), 0);
  // No cycles: a parent cannot go under its child.
  b->transform().SetParent(&c->transform());
  // The refused call changes nothing: b still has no parent and c is still its child.
  EXPECT_EQ(b->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().Find("c"), &c->transform());
}

TEST_F(EngineTest, LookAtPointsForwardAtTheTarget) {
  GameObject* cam = GameObject::Create("cam");
  cam->transform().SetPosition({0, 5, -10});
  cam->transform().LookAt(Vector3(0, 5, 10));
  ExpectVec(cam->transform().forward(), {0, 0, 1});
  // The target is level with the camera, so the turn is pure yaw and up stays +Y.
  cam->transform().LookAt(Vector3(10, 5, -10));
  ExpectVec(cam->transform().forward(), {1, 0, 0});
  ExpectVec(cam->transform().up(), {0, 1, 0});
}

TEST(MathUtil, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 350, 5}, {0, 270, 0}, {80, 120, 200}};
  for (const Vector3& e : cases) {
    Quaternion q = Quat::Euler(e);
    Vector3 back = Quat::ToEuler(q);
    // Different sets of angles can describe the same rotation, so the rotations are compared and
    // not the numbers.
    EXPECT_LT(Quat::Angle(q, Quat::Euler(back)), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
  ExpectVec(Quat::ToEuler(Quat::Euler(30, 45, 60)), {30, 45, 60}, 1e-3f);
  ExpectVec(Quat::ToEuler(Quat::Euler(-10, -90, 0)), {350, 270, 0}, 1e-3f);
  // Yaw turns +Z towards +X, pitch turns +Z down.
  ExpectVec(Quat::Euler(0, 90, 0) * Vec3::forward, {1, 0, 0});
  ExpectVec(Quat::Euler(90, 0, 0) * Vec3::forward, {0, -1, 0});
}

TEST(MathUtil, Interpolations) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  // The short way from 350 to 10 is +20, so half of it gives 360, which is not wrapped to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  // A full step would reach 12, so the result stops at the target.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // An empty range would mean dividing by zero; the answer is fixed at 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
  ExpectVec(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0});
  Quaternion half = Quat::Slerp(Quat::identity, Quat::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(Quat::ToEuler(half).y, 45, 1e-3);
  EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(Quat::identity, Quat::Euler(0, 90, 0), 30), Quat::identity), 30,
              1e-2);
  ExpectVec(Quat::FromToRotation(Vec3::up, Vec3::forward) * Vec3::up, Vec3::forward);
  // Opposite vectors have a zero cross product and so no single axis to turn about, which makes
  // this a special case.
  ExpectVec(Quat::FromToRotation(Vec3::up, Vec3::down) * Vec3::up, Vec3::down);
  float v = 0;
  float x = 0;
  // The variable v carries the speed from one call to the next. The 200 steps of 0.02 cover 4
  // seconds, over 13 times the smoothing time of 0.3, so the value must have settled.
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 0.02f);
  EXPECT_NEAR(x, 10, 0.05);
}

}  // namespace
}  // namespace hl
