/*
 * Checks what the program learns from its machine and asks of it: memory, screen, settings,
 * network state and the opening of links. The device state is static, so the fixture resets it
 * after each test to keep overrides from leaking into the next. Links are tested in three stages:
 * the mapping to an address that may be opened, the handover to a hook, and a real program started
 * with the link.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  // This runs even when a failed ASSERT has ended the test early, so overrides are undone in that
  // case too.
  void TearDown() override { Device::ResetForTests(); }
};

TEST_F(DeviceTest, MemoryComesFromMeminfoOrTheOverride) {
  // 16318540 kB divided by 1024 is about 15936.07, cut to whole megabytes.
  EXPECT_EQ(Device::ParseMemTotalMB("MemTotal:       16318540 kB\nMemFree: 1 kB\n"), 15936);
  EXPECT_EQ(Device::ParseMemTotalMB("SwapTotal: 4 kB\nMemTotal: 2048 kB\n"), 2);
  // The label must match from the start of its line; finding it inside a longer word does not
  // count.
  EXPECT_FALSE(Device::ParseMemTotalMB("XMemTotal: 5 kB\n"));
  EXPECT_FALSE(Device::ParseMemTotalMB("MemTotal: kB"));
  EXPECT_FALSE(Device::ParseMemTotalMB(""));
  EXPECT_GT(Device::SystemMemoryMB(), 100);  // this machine
  Device::SetSystemMemoryMBForTests(3000);
  EXPECT_EQ(Device::SystemMemoryMB(), 3000);
}

TEST_F(DeviceTest, HeadlessScreenAndSettings) {
  EXPECT_EQ(Device::ScreenWidth(), 1280);
  EXPECT_EQ(Device::ScreenHeight(), 720);
  EXPECT_EQ(Device::ScreenDpi(), 96.0f);
  Device::SetScreen(1920, 1080, 144);
  EXPECT_EQ(Device::ScreenWidth(), 1920);
  EXPECT_EQ(Device::PackageId(), "com.hoverline.game");
  EXPECT_EQ(Device::ApplicationVersion(), HOVERLINE_VERSION);
  Device::SetTargetFrameRate(60);
  Device::SetScreenSleepAllowed(false);
  EXPECT_EQ(Device::TargetFrameRate(), 60);
  EXPECT_FALSE(Device::ScreenSleepAllowed());
  Device::SetReachabilityForTests(NetworkReachability::NotReachable);
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
  // An empty value removes the override. The real result depends on the machine, so it is not
  // compared with anything.
  Device::SetReachabilityForTests(std::nullopt);
  Device::InternetReachability();  // the real check runs without failing
}

TEST_F(DeviceTest, OnlyPlainWebAndStoreLinksAreOpened) {
  struct Case {
    const char* url;
    const char* opened;  // null: refused
  };
  // Web links come back unchanged, whatever the case of the scheme, while store links for an app
  // or a developer become the matching web page. Refused are other schemes, a missing host or id,
  // extra parameters in a store link, and spaces, control characters or bytes outside ASCII.
  const Case cases[] = {
      {"https://example.org/privacy", "https://example.org/privacy"},
      {"http://example.org", "http://example.org"},
      {"HTTPS://example.org", "HTTPS://example.org"},
      {"market://details?id=com.hoverline.game",
       "https://play.google.com/store/apps/details?id=com.hoverline.game"},
      {"market://dev?id=123456", "https://play.google.com/store/apps/dev?id=123456"},
      {"market://details?id=", nullptr},
      {"market://details?id=a&b=c", nullptr},
      {"market://search?q=x", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"--help", nullptr},
      {"https://", nullptr},
      {"https:///etc", nullptr},
      {"https://example.org/a b", nullptr},
      {"https://example.org/\n", nullptr},
      {"https://example.org/\x7f", nullptr},
      {"https://ex\xc3\xa4mple.org", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> mapped = Device::UrlForDesktop(c.url);
    if (c.opened) {
      // The placeholder turns a wrong refusal into a readable mismatch, with no access to an empty
      // optional.
      EXPECT_EQ(mapped.value_or("<refused>"), c.opened) << c.url;
    } else {
      EXPECT_FALSE(mapped) << c.url << " -> " << mapped.value_or("");
    }
  }
}

TEST_F(DeviceTest, OpenURLHandsTheLinkToTheHookOrNotAtAll) {
  std::vector<std::string> opened;
  Device::SetUrlOpenHookForTests([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(Device::OpenURL("market://details?id=com.x"));
  // Refused for its space and control character; shell syntax without them is accepted, as the
  // next test shows.
  EXPECT_FALSE(Device::OpenURL("https://a.b/$(touch /tmp/x)\x01"));
  EXPECT_FALSE(Device::OpenURL("ftp://a.b"));
  // Refused links must not reach the hook at all, so only the first call is recorded, and with the
  // mapped address.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.x");
}

TEST_F(DeviceTest, OpenerProgramGetsTheLinkAsOneArgumentWithoutAShell) {
  testing::TempDataFolder temp;
  const std::string record = temp.File("args.txt");
  const std::string script = temp.File("opener.sh");
  // The script prints the number of its arguments and then each argument, all followed by a bar,
  // so a single link gives 1|link|. It writes to a .part file and renames it at the end, so the
  // loop below cannot find a half-written record.
  testing::WriteRaw(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + record + ".part\"\nmv \"" +
                                record + ".part\" \"" + record + "\"\n");
  // Without the execute permission the script could not be started as a program.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  Device::SetUrlOpenerProgram(script);
  // Shell syntax in a link stays inert text.
  ASSERT_TRUE(Device::OpenURL("https://example.org/?q=$(id)&x=`id`;id"));
  // The opener runs as a separate process and may finish after OpenURL returns, so this polls for
  // up to 500 times 10 ms, about five seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(testing::ReadAll(record), "1|https://example.org/?q=$(id)&x=`id`;id|");

  Device::SetUrlOpenerProgram(temp.File("no-such-opener"));
  // A program that cannot be started must show up as false and not as a link that was opened.
  EXPECT_FALSE(Device::OpenURL("https://example.org"));
}

TEST(Application, QuitSetsAFlagTheRunnerReads) {
  // The flag outlives a single test, so it is cleared both before and after to keep tests
  // independent of their order.
  Application::ResetQuitForTests();
  EXPECT_FALSE(Application::QuitRequested());
  Application::Quit();
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  Application::ResetQuitForTests();
  EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace hl
