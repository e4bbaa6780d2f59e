/*
 * Checks that a MovingMask keeps one UI image lying exactly over another. The fixture builds a
 * canvas, and MakeImage puts images under parents and anchors of the test's choosing; the mask
 * gets its images in the AddComponentWith callback and is then driven by frames. Results are
 * compared as corners on the canvas, since anchored positions under different parents cannot be
 * compared directly.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "environment/MovingMask.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace hl {
namespace {

class MovingMaskTest : public EngineTest {
 protected:
  GameObject* canvas = nullptr;

  void SetUp() override {
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
  }
  RectTransform* MakeImage(const char* name, Transform* parent, Vector2 anchor, Vector2 pos) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<RectTransform>();
    // With both anchors on one point nothing stretches, so sizeDelta is the whole size, 80 by 40.
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = pos;
    r->sizeDelta = {80, 40};
    go->AddComponent<Image>();
    return r;
  }
};

// Corners are matched by index, so a rectangle covering the same area but turned half round would
// still fail.
void ExpectSameRect(const RectTransform& a, const RectTransform& b) {
  Vector2 ca[4], cb[4];
  a.GetCanvasCorners(ca);
  b.GetCanvasCorners(cb);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ca[i].x, cb[i].x, 1e-3f) << "corner " << i;
    EXPECT_NEAR(ca[i].y, cb[i].y, 1e-3f) << "corner " << i;
  }
}

TEST_F(MovingMaskTest, UnderImageTracksTheReferenceEveryFrameAcrossParentsAndAnchors) {
  Transform& root = canvas->transform();
  RectTransform* ref = MakeImage("Handle", &root, {0, 0}, {100, 50});
  RectTransform* panel = MakeImage("Panel", &root, {0.5f, 0.5f}, {-30, 20});
  panel->transform().SetLocalEulerAngles({0, 0, 30});  // a turned, scaled parent of its own
  panel->transform().SetLocalScale({2, 2, 1});
  RectTransform* under = MakeImage("Mask", &panel->transform(), {1, 1}, {5, 5});
  auto* mask = GameObject::Create("Mover")->AddComponentWith<MovingMask>([&](MovingMask& m) {
    m.UnderImage = under;
    m.RefImage = ref;
  });
  // The panel doubles its children, and 2 x 0.5 = 1.
  under->transform().SetLocalScale({0.5f, 0.5f, 1});  // same size on the canvas as the reference
  Frames(1);
  ExpectSameRect(*under, *ref);
  EXPECT_LT(Quat::Angle(under->transform().rotation(), ref->transform().rotation()), 0.01f);

  ref->anchoredPosition += Vector2(200, 120);  // slides
  ref->transform().SetLocalEulerAngles({0, 0, -45});
  Frames(1);
  ExpectSameRect(*under, *ref);
  EXPECT_NEAR(under->transform().eulerAngles().z, 315.0f, 0.01f);
  mask->Follow();  // already there: a second copy moves nothing
  ExpectSameRect(*under, *ref);
}

TEST_F(MovingMaskTest, MissingImagesAreLeftAlone) {
  RectTransform* ref = MakeImage("Handle", &canvas->transform(), {0, 0}, {100, 50});
  // UnderImage stays null here; the test passes if two frames run without a crash.
  GameObject::Create("Mover")->AddComponentWith<MovingMask>([&](MovingMask& m) { m.RefImage = ref; });
  Frames(2);
  SUCCEED();
}

}  // namespace
}  // namespace hl
