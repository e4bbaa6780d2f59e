/*
 * Turns the argument list into either a filled-in option record or one error text. A single pass
 * walks the arguments from left to right, and an option that needs a value takes the next argument
 * and moves the index past it. The first bad argument ends the parse, so later ones go unreported.
 * Rules that tie options to each other are checked after the loop, so they hold in whatever order
 * the options were typed.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace hl {
namespace {

// The end test refuses trailing text such as "12x", and from_chars itself refuses empty text,
// leading spaces, a plus sign and values too big for long long. On failure out keeps its old
// value.
bool ParseNumber(const std::string& text, long long minimum, long long& out) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < minimum) return false;
  out = value;
  return true;
}

// Every seed the random source takes, 0 to 2^64 - 1; no sign, no wrap-around.
bool ParseSeed(const std::string& text, unsigned long long& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  unsigned long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // One above the top, 18446744073709551616, sets ec to out of range here instead of wrapping to
  // 0.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace

// The parser does not read this text, so a new option has to be added both here and in
// ParseCommandLine.
std::string UsageText() {
  return "usage: hoverline [options]\n"
         "  --help                 show this help and exit\n"
         "  --version              print the version and exit\n"
         "  --headless             run without a window or sound device\n"
         "  --data-dir DIR         keep the profile, progress and preferences in DIR\n"
         "  --frames N             stop after N frames\n"
         "  --report FILE.json     write what happened (scenes, frames, analytics, profile, modes, errors)\n"
         "  --skip-splash          start at the main menu\n"
         "  --race MODE:LEVEL      start straight in a race\n"
         "  --autopilot            the player's car drives itself along the track\n"
         "  --ghost FILE           replay this ghost file in the race instead of the level's best run\n"
         "  --screenshot FILE.png  draw --frames frames (60 if not given) and write the last one, then exit\n"
         "  --perf-report FILE.json  step fixed frames unpaced and write where each frame's time went\n"
         "  --quality LEVEL        low, medium or high graphics (default: the game's choice)\n"
         "  --seed N               seed of the game's random source (default 1)\n"
         "  --list-levels          print every playable MODE:LEVEL and exit\n"
         "  --no-ads               show no ads at all (banners, interstitials, videos)\n"
         "  --verbose              echo the whole debug log to stderr\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and steps i over it, so the loop does not read
    // it as an option. A following "--" word is not a value: "--report --verbose" is an error, not
    // a file called "--verbose". A single dash does pass, so "--frames -5" gets as far as
    // ParseNumber, which refuses it as below the minimum.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    long long number = 0;
    if (a == "--help" || a == "-h")
      cl.help = true;
    else if (a == "--version")
      cl.version = true;
    else if (a == "--headless")
      cl.headless = true;
    else if (a == "--skip-splash")
      cl.skipSplash = true;
    else if (a == "--autopilot")
      cl.autopilot = true;
    else if (a == "--verbose")
      cl.verbose = true;
    else if (a == "--list-levels")
      cl.listLevels = true;
    else if (a == "--no-ads")
      cl.noAds = true;
    else if (a == "--data-dir") {
      // An empty folder name is refused because an empty dataDir means the option was not given.
      if (!value(cl.dataDir) || cl.dataDir.empty()) return {std::nullopt, "--data-dir needs a folder"};
    } else if (a == "--race") {
      // Only the colon is checked here; whether the mode and level exist is settled when the race
      // is set up.
      if (!value(cl.race) || cl.race.find(':') == std::string::npos)
        return {std::nullopt, "--race needs MODE:LEVEL"};
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return {std::nullopt, "--screenshot needs a file name"};
    } else if (a == "--ghost") {
      if (!value(cl.ghost)) return {std::nullopt, "--ghost needs a ghost file"};
    } else if (a == "--report") {
      if (!value(cl.report)) return {std::nullopt, "--report needs a file name"};
    } else if (a == "--perf-report") {
      if (!value(cl.perfReport)) return {std::nullopt, "--perf-report needs a file name"};
    } else if (a == "--quality") {
      // The index in this list is the stored level, so "medium" gives 1. The match is exact, and
      // "High" is not accepted.
      static const char* const kLevels[] = {"low", "medium", "high"};
      if (!value(text)) return {std::nullopt, "--quality needs low, medium or high"};
      for (int q = 0; q < 3; ++q)
        if (text == kLevels[q]) cl.quality = q;
      if (cl.quality < 0) return {std::nullopt, "--quality needs low, medium or high, not '" + text + "'"};
    } else if (a == "--frames") {
      // The minimum of 0 keeps -1, the mark for no limit, from being typed in, and the upper bound
      // makes the cast to int lossless.
      if (!value(text) || !ParseNumber(text, 0, number) || number > 100000000)
        return {std::nullopt, "--frames needs a whole number of frames"};
      cl.frames = static_cast<int>(number);
    } else if (a == "--seed") {
      // ParseNumber would not do here: long long ends at 2^63 - 1, half way through the seed
      // range.
      if (!value(text) || !ParseSeed(text, cl.seed))
        return {std::nullopt, "--seed needs a whole number from 0 to 18446744073709551615"};
    } else {
      // Stray words without dashes end up here too, since no option stands alone as a plain word.
      return {std::nullopt, "unknown option: " + a};
    }
  }
  // A headless run draws nothing, and no frames leave no last frame: either would quietly write no picture.
  if (!cl.screenshot.empty() && cl.headless)
    return {std::nullopt, "--screenshot needs the window; it cannot be used with --headless"};
  // Samples are recorded only in the windowed loop, so a headless report would hold no timings.
  if (!cl.perfReport.empty() && cl.headless)
    return {std::nullopt, "--perf-report times the window's frames; it cannot be used with --headless"};
  if (!cl.ghost.empty() && cl.race.empty())
    return {std::nullopt, "--ghost replays beside a race; it needs --race MODE:LEVEL"};
  // Only a typed 0 is refused; -1 passes and is replaced by the default screenshot length later.
  if (!cl.screenshot.empty() && cl.frames == 0)
    return {std::nullopt, "--screenshot needs at least one frame"};
  return {cl, {}};
}

}  // namespace hl
