#pragma once
// A windowless OpenGL window for interface pixel tests, opened once per test suite, and a reader of what
// the frame shows. Canvases lay out in the window's size.
#include <cstdlib>
#include <memory>
#include <vector>

#include "UiDrawScene.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/Window.h"
#include "support/TestWindow.h"

namespace hl {

template <int W, int H>
class GlUiTestBase : public UiDrawTest {
 protected:
  static inline std::unique_ptr<Window> window;

  static void SetUpTestSuite() {
    window = testing::OpenTestWindow("interface test", W, H);
  }
  static void TearDownTestSuite() { window.reset(); }

  GlRenderer* renderer = nullptr;
  std::vector<std::uint8_t> pixels;

  void SetUp() override {
    UiDrawTest::SetUp();
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context could be created (SDL_VIDEODRIVER=offscreen)";
    Display::SetSize(window->width(), window->height());
    Screen::SetSize(window->width(), window->height());
    renderer = &engine.AddSystem<GlRenderer>();
    ASSERT_TRUE(renderer->ok());
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Colors::White;
  }
  void Draw() {
    engine.Frame(0.02f);
    ASSERT_TRUE(renderer->ReadPixels(0, 0, Display::width(), Display::height(), pixels));
  }
  // The colour at a pixel, counted from the bottom-left.
  Color At(int x, int y) const {
    x = std::clamp(x, 0, Display::width() - 1);
    y = std::clamp(y, 0, Display::height() - 1);
    const std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Display::width()) +
                 static_cast<std::size_t>(x)) *
                4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  Color At(Vector2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

inline bool Near(const Color& a, const Color& b, float tol = 3.0f / 255) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace hl
