// The real hoverline program in a real window: under Xvfb (a display server with Mesa's software renderer)
// and on SDL's offscreen driver (no display at all). Each run draws the splash scene and writes a
// screenshot, which is checked for the scene: its size, that it is not blank, and the sky, the road, the
// car and its hover glow where the splash camera sees them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "content/SplashBackdrop.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

struct ProcessResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

ProcessResult RunCommand(const std::string& command) {
  ProcessResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) result.output.append(buf.data(), n);
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // rows top-down, as the file stores them

  struct Pixel {
    int r, g, b;
  };
  Pixel At(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
  // How many pixels in the box [x0, x1) x [y0, y1) pass the test.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F&& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
};

bool ReadPng(const std::string& path, Picture& out) {
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &channels, 3);
  if (!data) return false;
  out.rgb.assign(data, data + static_cast<std::size_t>(out.width) * out.height * 3);
  stbi_image_free(data);
  return true;
}

int Byte(float channel) { return static_cast<int>(channel * 255.0f + 0.5f); }

bool Near(Picture::Pixel p, const Color& c, int tolerance) {
  return std::abs(p.r - Byte(c.r)) <= tolerance && std::abs(p.g - Byte(c.g)) <= tolerance &&
         std::abs(p.b - Byte(c.b)) <= tolerance;
}

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// The splash scene as its camera sees it in a 1280x720 window.
void ExpectSplashScene(const Picture& pic) {
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 720);

  std::set<int> colours;
  for (std::size_t i = 0; i < pic.rgb.size(); i += 3)
    colours.insert(pic.rgb[i] << 16 | pic.rgb[i + 1] << 8 | pic.rgb[i + 2]);
  EXPECT_GE(colours.size(), 50u) << "a blank or nearly blank frame";

  // The sky fills the top: blue, lighter towards the horizon, between the gradient's two ends.
  const int w = pic.width, h = pic.height;
  for (int x : {10, w / 2, w - 10}) {
    Picture::Pixel top = pic.At(x, 5), low = pic.At(x, h / 4);
    EXPECT_GT(top.b, top.r + 60) << "sky at the top, x " << x;
    EXPECT_GE(low.r + low.g + low.b, top.r + top.g + top.b) << "the sky lightens towards the horizon";
    EXPECT_GE(top.b, Byte(SplashLook::kSkyTop.b) - 4);
  }
  // The road fills the bottom corners: the ground's slate grey, lit by the ambient light and the sun.
  for (int x : {40, w - 40}) {
    Picture::Pixel p = pic.At(x, h - 5);
    EXPECT_TRUE(p.b > p.r && p.r > 40 && p.b < 170)
        << "road at x " << x << ": " << p.r << "," << p.g << "," << p.b;
  }
  // The orange car body in the middle of the picture.
  auto orange = [](Picture::Pixel p) { return p.r > 150 && p.g > 50 && p.g < p.r * 2 / 3 && p.b < 40; };
  EXPECT_GT(pic.Count(w / 4, h / 3, w * 3 / 4, h * 2 / 3, orange), 20000) << "the car's body";
  EXPECT_LT(pic.Count(0, 0, w, h / 4, orange), 10) << "nothing orange in the sky";
  // Its hover glow is unlit: exactly the glow colour, on the road below the car.
  auto glow = [](Picture::Pixel p) { return Near(p, SplashLook::kGlow, 3); };
  EXPECT_GT(pic.Count(w / 4, h / 2, w * 3 / 4, h * 3 / 4, glow), 5000) << "the hover glow";
  EXPECT_EQ(pic.Count(0, 0, w, h / 4, glow), 0);
}

class WindowSmokeTest : public ::testing::Test {
 protected:
  testing::TempDataFolder folder;
  std::string shot = folder.File("shot.png");
  std::string report = folder.File("report.json");

  std::string GameArgs() const {
    return std::string(HOVERLINE_BINARY) + " --screenshot " + shot + " --frames 30 --data-dir " +
           folder.path() + " --report " + report;
  }

  void ExpectRunWentThrough(const ProcessResult& r) {
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("running headless"), std::string::npos) << r.output;
    // A machine with no sound card plays silent without a word from the sound libraries' device probing.
    EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("(EE)"), std::string::npos) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot)) << r.output;
    nlohmann::json written = ReadJson(report);
    EXPECT_EQ(written["frames"], 30);
    EXPECT_EQ(written["scenes"], nlohmann::json::array({"Splash"}));
    EXPECT_EQ(written["errors"], nlohmann::json::array());
    Picture pic;
    ASSERT_TRUE(ReadPng(shot, pic)) << stbi_failure_reason();
    ExpectSplashScene(pic);
  }
};

TEST_F(WindowSmokeTest, UnderXvfbTheScreenshotShowsTheSplashScene) {
  if (!HaveXvfbRun())
    GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no display server to test with";
  // -a picks a free display; two servers starting at once can still collide, so a failed start is retried.
  // No session bus: with a display and none named, SDL's desktop-bus client forks one up, and a fork in
  // the sanitizer build can hang on its allocator's lock.
  ProcessResult r;
  for (int attempt = 0; attempt < 3; ++attempt) {
    r = RunCommand("env -u SDL_VIDEODRIVER DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent xvfb-run -a -s "
                   "\"-screen 0 1280x720x24\" " +
                   GameArgs());
    if (r.output.find("Xvfb failed to start") == std::string::npos) break;
  }
  ExpectRunWentThrough(r);
}

TEST_F(WindowSmokeTest, OnTheOffscreenDriverTheScreenshotShowsTheSplashScene) {
  // OpenAL's null output stands in for a sound card, so the game plays through its OpenAL backend here.
  ProcessResult r = RunCommand(
      "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " + GameArgs());
  ExpectRunWentThrough(r);
}

TEST_F(WindowSmokeTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  shot = folder.File("no-such-folder/shot.png");
  ProcessResult r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " + GameArgs());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("no-such-folder/shot.png"), std::string::npos) << r.output;
  EXPECT_EQ(ReadJson(report)["frames"], 30) << "the report is still written";
}

TEST_F(WindowSmokeTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
  // SDL on its own settles on the offscreen driver here: a window nobody could see is not a window to play
  // in.
  ProcessResult r =
      RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(HOVERLINE_BINARY) +
                 " --frames 5 --data-dir " + folder.path() + " --report " + report);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("hoverline: no window could be opened"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("running headless for 5 frames instead"), std::string::npos) << r.output;
  EXPECT_EQ(ReadJson(report)["frames"], 5);

  // A screenshot still gets drawn, offscreen, and the run says how.
  r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + GameArgs());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("drawing the screenshot offscreen"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

// In the window's suite because it opens one (Mesa's leaks are not the game's: see the sanitizer run).
TEST_F(WindowSmokeTest, HeadlessRunsOpenNoWindowAndNoSoundDevice) {
  // Both would open here, and say so in the verbose log: the offscreen video driver and OpenAL's null output.
  const std::string env = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ";
  ProcessResult windowed = RunCommand(env + GameArgs() + " --verbose");
  ASSERT_EQ(windowed.status, 0) << windowed.output;
  ASSERT_NE(windowed.output.find("Window: "), std::string::npos) << "the log line looked for below";
  ASSERT_NE(windowed.output.find("audio: playing through"), std::string::npos) << windowed.output;
  ProcessResult headless =
      RunCommand(env + HOVERLINE_BINARY + " --headless --verbose --frames 3 --data-dir " + folder.path());
  ASSERT_EQ(headless.status, 0) << headless.output;
  EXPECT_EQ(headless.output.find("Window: "), std::string::npos) << headless.output;
  EXPECT_EQ(headless.output.find("audio: playing through"), std::string::npos) << headless.output;
}

}  // namespace
}  // namespace hl
