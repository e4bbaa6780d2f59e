// The hoverline program run as a player's machine would run it, headless, in a fresh data folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDataFolder.h"

namespace hl {
namespace {

struct ProcessResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

ProcessResult RunGame(const std::string& args) {
  std::string command = std::string(HOVERLINE_BINARY) + " " + args + " 2>&1";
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
  for (const char* args : {"--frobnicate", "--frames", "--frames ten", "--race Arcade:99", "--race Nowhere:1"}) {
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
