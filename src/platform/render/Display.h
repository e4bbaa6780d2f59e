#pragma once
// The size in pixels of what the game draws into: the window's drawable area, or a fixed size in headless
// runs (1280×720 unless set). Cameras that render to the screen take their aspect ratio from it.
namespace hl {

class Display {
 public:
  static int width() { return w; }
  static int height() { return h; }
  static void SetSize(int width, int height);  // sizes below 1 are clamped to 1

 private:
  static int w, h;
};

}  // namespace hl
