#pragma once
// The size of the game's screen (the window's drawable area) in pixels. The window backend sets it when the
// window is created or resized; headless runs keep the phone-like default of 1280x720.
namespace hl {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width() { return w; }
  static int height() { return h; }
  // Sizes below one pixel are raised to one, so that nothing downstream divides by zero.
  static void SetSize(int width, int height);
  static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

 private:
  static int w, h;
};

}  // namespace hl
