// The hoverline program run as a player's machine would run it, headless, in a fresh data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/storage/ContentPaths.h"
#include "platform/storage/DataFolderLock.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

struct ProcessResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// `env` is put before the command ("NAME=value ").
ProcessResult RunGame(const std::string& args, const std::string& env = "") {
  std::string command = env + std::string(HOVERLINE_BINARY) + " " + args + " 2>&1";
  ProcessResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) result.output.append(buf.data(), n);
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// A copy of the authored data with one file edited, for a run to read through HOVERLINE_DATA_DIR.
std::string EditedData(const testing::TempDataFolder& folder, const std::string& file,
                       const std::function<void(std::string&)>& edit) {
  const std::string copy = folder.File("authored");
  std::filesystem::copy(ContentPaths::DataDir(), copy, std::filesystem::copy_options::recursive);
  std::string text = testing::ReadAll(copy + "/" + file);
  edit(text);
  testing::WriteRaw(copy + "/" + file, text);
  return "HOVERLINE_DATA_DIR=" + copy + " ";
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HeadlessRun, ALevelWhoseLayoutIsRefusedIsNeitherListedNorRaced) {
  testing::TempDataFolder folder;
  const std::string env = EditedData(folder, "tracks/layouts/Classic_2.json",
                                     [](std::string& text) { text.resize(text.size() / 2); });
  ProcessResult levels = RunGame("--list-levels", env);
  EXPECT_EQ(levels.status, 0) << levels.output;
  EXPECT_NE(levels.output.find("Classic:1\n"), std::string::npos);
  EXPECT_EQ(levels.output.find("Classic:2\n"), std::string::npos) << levels.output;
  EXPECT_EQ(Occurrences(levels.output, "Classic_2.json"), 1) << "the reason, once: " << levels.output;
  EXPECT_EQ(Occurrences(levels.output, "not valid JSON"), 1) << levels.output;

  ProcessResult race = RunGame("--headless --data-dir " + folder.path() + " --race Classic:2", env);
  EXPECT_EQ(race.status, 2) << race.output;
  EXPECT_EQ(Occurrences(race.output, "hoverline: --race: Classic:2 cannot be raced"), 1) << race.output;
  EXPECT_EQ(Occurrences(race.output, "Classic_2.json"), 1) << race.output;
}

TEST(HeadlessRun, BrokenAuthoredDataIsReportedOnceAndTheGameDoesNotStart) {
  testing::TempDataFolder folder;
  const std::string env = EditedData(folder, "modes.json", [](std::string& text) { text = "{"; });
  ProcessResult r = RunGame("--headless --frames 3 --data-dir " + folder.path(), env);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(Occurrences(r.output, "modes.json: not valid JSON"), 1) << r.output;
}

TEST(HeadlessRun, ARaceThatCannotBeSetUpEndsAtOnceWithItsErrorInTheReport) {
  testing::TempDataFolder folder;
  const std::string env = EditedData(folder, "tracks/layouts/Arcade_1.json", [](std::string& text) {
    text.replace(text.find("\"car/3\""), 7, "\"car/93\"");  // an opponent car nobody registered
  });
  ProcessResult r = RunGame(
      "--headless --data-dir " + folder.path() + " --race Arcade:1 --report " + folder.File("report.json"),
      env);
  EXPECT_EQ(r.status, 1) << r.output;
  nlohmann::json report = ReadJson(folder.File("report.json"));
  EXPECT_TRUE(report["race"].is_null());
  EXPECT_LT(report["frames"].get<int>(), 600) << "the run ends at once, not at its frame cap";
  EXPECT_EQ(Occurrences(report["errors"].dump(), "the race cannot be set up"), 1) << report["errors"].dump();
  EXPECT_NE(report["errors"].dump().find("car/93"), std::string::npos);
}

// A run whose outputs could not be written did not do what it was asked; one written to a pipe or a device
// did, and the device is still a device.
TEST(HeadlessRun, ExitsOneWhenAnOutputCannotBeWrittenAndWritesThroughDevices) {
  testing::TempDataFolder folder;
  const std::string headless = "--headless --data-dir " + folder.path() + " --frames 3 ";
  // The perf report and the screenshot need a window: drawn offscreen, no display needed.
  const std::string windowed = "--data-dir " + folder.path() + " --frames 3 ";
  // Mesa's GL driver leaks a few bytes from modules it has unloaded: a sanitizer build checks these runs
  // for everything but leaks, as it does the other windowed tests.
  const std::string offscreen = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
  const std::string nowhere = folder.File("no/such/folder/out");
  struct Case {
    std::string args;
    std::string env;
    int status;
  };
  const Case cases[] = {
      {headless + "--report " + nowhere + ".json", "", 1},
      {headless + "--report " + folder.path(), "", 1},  // a folder is no file
      {windowed + "--perf-report " + nowhere + ".json", offscreen, 1},
      {windowed + "--screenshot " + nowhere + ".png", offscreen, 1},
      {headless + "--report /dev/null", "", 0},
      {windowed + "--perf-report /dev/null --screenshot /dev/null", offscreen, 0},
  };
  for (const Case& c : cases) {
    ProcessResult r = RunGame(c.args, c.env);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  ProcessResult piped = RunGame(headless + "--report /dev/stdout | cat");
  EXPECT_NE(piped.output.find("\"frames\": 3"), std::string::npos) << piped.output;
}

TEST(HeadlessRun, AFolderThatCannotBeSavedInIsRefusedAtStart) {
  testing::TempDataFolder folder;
  testing::WriteRaw(folder.File("a-file"), "");
  for (const std::string& dir : {std::string("/proc"), folder.File("a-file"), folder.File("a-file/below")}) {
    ProcessResult r = RunGame("--headless --frames 3 --data-dir " + dir);
    EXPECT_EQ(r.status, 1) << dir << "\n" << r.output;
    EXPECT_NE(r.output.find("data folder " + dir), std::string::npos) << r.output;
  }
}

// Two copies of the game on one folder: the second one says which folder is held and by whom, and stops
// without touching the profile.
TEST(HeadlessRun, ASecondCopyOnTheSameDataFolderDoesNotStart) {
  testing::TempDataFolder folder;
  testing::WriteRaw(folder.File("PlayerData.json"), R"({"TotalGold": 55})");
  const std::string before = testing::ReadAll(folder.File("PlayerData.json"));
  DataFolderLock running;  // this test process plays the first copy
  std::string problem;
  ASSERT_TRUE(running.Acquire(folder.path(), problem)) << problem;
  ProcessResult second = RunGame("--headless --frames 3 --data-dir " + folder.path());
  EXPECT_EQ(second.status, 1) << second.output;
  EXPECT_NE(second.output.find(folder.path() + " is in use by another copy of the game (process " +
                               std::to_string(::getpid()) + ")"),
            std::string::npos)
      << second.output;
  EXPECT_EQ(testing::ReadAll(folder.File("PlayerData.json")), before);
  running.Release();
  ProcessResult alone = RunGame("--headless --frames 3 --data-dir " + folder.path());
  EXPECT_EQ(alone.status, 0) << alone.output;
}

TEST(HeadlessRun, FreshFolderGetsItsFilesAndAReport) {
  testing::TempDataFolder folder;
  ProcessResult r = RunGame("--headless --data-dir " + folder.path() + " --frames 90 --report " +
                            folder.File("report.json"));
  ASSERT_EQ(r.status, 0) << r.output;
  for (const char* f : {"PlayerData.json", "ArcadeMode.json", "ClassicMode.json", "MegaRampMode.json",
                        "ImpossibleTracksMode.json"})
    EXPECT_TRUE(std::filesystem::exists(folder.File(f))) << f;
  nlohmann::json report = ReadJson(folder.File("report.json"));
  EXPECT_EQ(report["scenes"], nlohmann::json::array({"Splash"}));
  EXPECT_EQ(report["frames"], 90);
  EXPECT_TRUE(report["analytics"].is_array());
  EXPECT_EQ(report["profile"]["TotalGold"], 2);
  EXPECT_EQ(report["profile"]["TotalSilver"], 100);
  EXPECT_EQ(report["modes"]["Arcade"]["isModeUnlocked"], true);
  EXPECT_EQ(report["modes"]["Arcade"]["LevelsUnlocked"], 1);
  EXPECT_EQ(report["modes"]["Classic"]["isModeUnlocked"], false);
  EXPECT_EQ(report["errors"], nlohmann::json::array());
}

TEST(HeadlessRun, KeepsAnExistingProfileAndRecoversADamagedOne) {
  testing::TempDataFolder folder;
  std::ofstream(folder.File("PlayerData.json")) << R"({"TotalGold": 55, "TotalSilver": 7})";
  std::ofstream(folder.File("ClassicMode.json")) << "{ not json";
  ProcessResult r = RunGame("--headless --data-dir " + folder.path() + " --frames 5 --report " +
                            folder.File("report.json"));
  ASSERT_EQ(r.status, 0) << r.output;
  nlohmann::json report = ReadJson(folder.File("report.json"));
  EXPECT_EQ(report["profile"]["TotalGold"], 55);
  EXPECT_EQ(report["profile"]["TotalSilver"], 7);
  EXPECT_EQ(report["profile"]["isSoundOn"], true);  // a missing member takes its first-start value
  const std::string errors = report["errors"].dump();
  EXPECT_NE(errors.find("ClassicMode.json"), std::string::npos) << errors;
  EXPECT_NE(errors.find("PlayerData.json"), std::string::npos) << errors;
  nlohmann::json classic = ReadJson(folder.File("ClassicMode.json"));  // rewritten from memory
  EXPECT_EQ(classic["isModeUnlocked"], false);
}

TEST(HeadlessRun, ARaceWithTheAutopilotIsPlayedToItsResultTwiceAlike) {
  nlohmann::json races[2];
  for (auto& race : races) {
    testing::TempDataFolder folder;
    ProcessResult r = RunGame("--headless --data-dir " + folder.path() +
                              " --race Arcade:1 --autopilot --seed 3 --report " + folder.File("report.json"));
    ASSERT_EQ(r.status, 0) << r.output;
    nlohmann::json report = ReadJson(folder.File("report.json"));
    race = report["race"];
    ASSERT_TRUE(race.is_object()) << report.dump();
    EXPECT_EQ(race["mode"], "Arcade");
    EXPECT_EQ(race["level"], 1);
    EXPECT_EQ(race["won"], true) << race.dump();
    EXPECT_GT(race["time"].get<double>(), 0.0);
    for (const char* key : {"place", "cars", "stats", "mission"}) EXPECT_TRUE(race.contains(key)) << key;
    // The newest level was won: the next one opens, and the result screen credited the reward.
    EXPECT_EQ(report["modes"]["Arcade"]["LevelsUnlocked"], 2);
    EXPECT_GT(report["profile"]["TotalSilver"].get<int>(), 100);
    EXPECT_EQ(report["scenes"], nlohmann::json::array({"GamePlay"}));
    // Every event of the race, from the level start to the reward claim, in order: the run waits for the
    // analytics service before the race, as the splash screen does in a player's game.
    const nlohmann::json& events = report["analytics"];
    ASSERT_TRUE(events.is_array() && !events.empty()) << report.dump();
    EXPECT_EQ(events.front(), "AR_start_1");
    EXPECT_NE(std::find(events.begin(), events.end(), "AR_complete_1"), events.end()) << events.dump();
    race["analytics"] = events;
  }
  EXPECT_EQ(races[0], races[1]);
}

TEST(HeadlessRun, BadOptionsPrintOneLineAndTheUsageAndExitTwo) {
  for (const char* args :
       {"--frobnicate", "--frames", "--frames ten", "--race Arcade:99", "--race Nowhere:1"}) {
    ProcessResult r = RunGame(args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    EXPECT_EQ(r.output.rfind("hoverline: ", 0), 0u) << args;
    EXPECT_NE(r.output.find("usage: hoverline"), std::string::npos) << args;
  }
}

TEST(HeadlessRun, HelpVersionAndLevelList) {
  ProcessResult help = RunGame("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
  ProcessResult version = RunGame("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("hoverline ", 0), 0u);
  ProcessResult levels = RunGame("--list-levels");
  EXPECT_EQ(levels.status, 0);
  EXPECT_NE(levels.output.find("Arcade:1\n"), std::string::npos);
  EXPECT_NE(levels.output.find("ImpossibleTracks:5\n"), std::string::npos);
}

}  // namespace
}  // namespace hl
