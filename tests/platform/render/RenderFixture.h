/*
 * Starts each test from a 1280x720 display, quality level 2 and reset render settings; these are
 * static, so changes would otherwise carry over between tests.
 */
#pragma once
// An engine per test with the scene-wide render settings put back afterwards.
#include "TestEngine.h"
#include "platform/core/Debug.h"
#include "platform/render/Display.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

namespace hl {

class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    Display::SetSize(1280, 720);
    QualitySettings::SetQualityLevel(2);
    RenderSettings::Reset();
    Debug::ClearDiagnostics();
  }
  // The shared settings are put back last, after the engine's own teardown has run.
  void TearDown() override {
    EngineTest::TearDown();
    Display::SetSize(1280, 720);
    QualitySettings::SetQualityLevel(2);
    RenderSettings::Reset();
  }
};

inline void ExpectNear3(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace hl
