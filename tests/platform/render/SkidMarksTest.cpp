#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkidMarks.h"

namespace hl {
namespace {

class SkidTest : public RenderTest {
 protected:
  SkidMarks* Make(int maxMarks) {
    return GameObject::Create("skids")->AddComponentWith<SkidMarks>([&](SkidMarks& s) {
      s.maxMarks = maxMarks;
      s.markWidth = 0.4f;
      s.groundOffset = 0.0f;
    });
  }
  // Alpha of the four corners of a mark's quad.
  static float Alpha(const SkidMarks& s, int slot, int corner) {
    return s.mesh()->colors()[static_cast<std::size_t>(slot * 4 + corner)].a;
  }
};

TEST_F(SkidTest, MarksChainIntoQuadsAcrossTheDirectionOfTravel) {
  SkidMarks* s = Make(8);
  int a = s->AddSkidMark({0, 0, 0}, Vec3::up, 0.5f, -1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(Alpha(*s, 0, 0), 0.0f);  // a strip's first mark has nothing to join yet
  int b = s->AddSkidMark({0, 0, 1}, Vec3::up, 2.0f, a);
  EXPECT_EQ(b, 1);
  const auto& v = s->mesh()->vertices();
  // Driving along +Z on flat ground: the quad spans x = ±0.2 from z = 0 to z = 1.
  ExpectNear3(v[4], {-0.2f, 0, 0});
  ExpectNear3(v[5], {0.2f, 0, 0});
  ExpectNear3(v[6], {-0.2f, 0, 1});
  ExpectNear3(v[7], {0.2f, 0, 1});
  EXPECT_FLOAT_EQ(Alpha(*s, 1, 0), 0.5f);
  EXPECT_FLOAT_EQ(Alpha(*s, 1, 2), 1.0f);  // intensity above 1 is clamped
  EXPECT_EQ(s->markCount(), 2);
  EXPECT_LT(s->mesh()->dirtyBegin(), s->mesh()->dirtyEnd());
}

TEST_F(SkidTest, RingBufferReusesTheOldestSlots) {
  SkidMarks* s = Make(4);
  int last = -1;
  std::vector<int> got;
  for (int i = 0; i < 6; ++i) {
    last = s->AddSkidMark({0, 0, static_cast<float>(i)}, Vec3::up, 1.0f, last);
    got.push_back(last);
  }
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(s->markCount(), 4);
  ExpectNear3(s->mesh()->vertices()[6], {-0.2f, 0, 5});  // slot 1 now holds the segment 4 -> 5
}

TEST_F(SkidTest, CloseFarAndBadPreviousMarks) {
  SkidMarks* s = Make(8);
  int a = s->AddSkidMark({0, 0, 0}, Vec3::up, 1.0f, -1);
  EXPECT_EQ(s->AddSkidMark({0, 0, 0.05f}, Vec3::up, 1.0f, a), a);  // too close: nothing new
  EXPECT_EQ(s->AddSkidMark({0, 0, 1}, Vec3::up, 0.0f, a), -1);     // no intensity: the strip ends
  int far = s->AddSkidMark({0, 0, 40}, Vec3::up, 1.0f, a);         // a stale index: a new strip
  EXPECT_EQ(far, 1);
  EXPECT_EQ(Alpha(*s, far, 0), 0.0f);

  std::vector<std::string> log;
  Debug::CaptureInto(&log);
  int bad = s->AddSkidMark({0, 0, 41}, Vec3::up, 1.0f, 99);
  Debug::CaptureInto(nullptr);
  EXPECT_EQ(bad, 2);
  EXPECT_EQ(Alpha(*s, bad, 0), 0.0f);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("99"), std::string::npos);

  s->Clear();
  EXPECT_EQ(s->markCount(), 0);
  EXPECT_EQ(s->AddSkidMark({0, 0, 0}, Vec3::up, 1.0f, -1), 0);
}

TEST_F(SkidTest, MarksFollowTheSurfaceNormal) {
  SkidMarks* s = Make(4);
  s->groundOffset = 0.05f;
  int a = s->AddSkidMark({0, 0, 0}, {1, 0, 0}, 1.0f, -1);  // a wall facing +X, travel along +Z
  s->AddSkidMark({0, 0, 1}, {2, 0, 0}, 1.0f, a);
  const auto& v = s->mesh()->vertices();
  EXPECT_NEAR(v[4].x, 0.05f, 1e-5f);                     // lifted off the surface
  EXPECT_NEAR(std::fabs(v[4].y - v[5].y), 0.4f, 1e-5f);  // the width lies across the wall
}

}  // namespace
}  // namespace hl
