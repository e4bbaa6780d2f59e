/*
 * Registers the arcade environment and the race layouts found on disk as buildable assets, and
 * remembers what went wrong. Files are parsed and checked during RegisterAll, while the game
 * objects are built only when an asset's builder runs. A file that fails still gets its key, if it
 * has one, with a builder that reports the reason. The lookups at the end read the one shared
 * registry, so they reflect the latest RegisterAll.
 */
#include "content/tracks/TrackPrefabs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "content/tracks/RaceLayoutBuilder.h"
#include "content/tracks/TrackLoader.h"
#include "content/tracks/TrackLook.h"
#include "platform/assets/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Hash.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/TextFile.h"
#include "race/RaceManager_QV.h"

namespace hl {

namespace {

// `keys` lists working and refused assets alike. `problems` can hold entries that belong to no
// key, such as a badly named file.
struct Registry {
  std::vector<std::string> problems;
  std::vector<std::string> keys;
  std::map<std::string, std::string> refused;  // key -> why
  std::map<std::string, std::string> skies;    // race key -> sky preset
  std::map<std::string, std::uint64_t> hashes;
};

Registry& State() {
  static Registry registry;
  return registry;
}

// The same files are registered again by each engine of the run (the command line's check, the game):
// a broken file is reported once.
void ReportOnce(const std::string& problem) {
  static std::set<std::string> reported;
  if (reported.insert(problem).second) Debug::LogError(problem);
}

// The key is registered even so, with a builder that returns null and passes on the reason, so a
// request for it gets the actual problem.
void Refuse(const std::string& key, const std::string& problem) {
  ReportOnce(problem);
  State().problems.push_back(problem);
  State().keys.push_back(key);
  State().refused[key] = problem;
  Assets::Register(key, [problem](Transform*) -> GameObject* {
    Assets::RefuseBuild(problem);
    return nullptr;
  });
}

// "Classic_3.json" -> "race/Classic/3"; empty when the name does not have that form.
std::string KeyFromFileName(const std::filesystem::path& file) {
  // Splits at the last underscore, so the mode part may contain underscores itself. "Classic_" and
  // "_3" are both rejected, as is a level with anything but digits.
  std::string stem = file.stem().string();
  std::size_t cut = stem.rfind('_');
  if (cut == std::string::npos || cut == 0 || cut + 1 >= stem.size()) return "";
  std::string level = stem.substr(cut + 1);
  if (!std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; })) return "";
  return "race/" + stem.substr(0, cut) + "/" + level;
}

class EnvironmentCache {
 public:
  explicit EnvironmentCache(std::string dir) : folder(std::move(dir)) {}
  // Null with `error` when the environment's file is missing or broken.
  std::shared_ptr<const TrackDesc> Get(const std::string& name, std::string& error) {
    // Failures are stored as well as successes, so an environment shared by several layouts is
    // loaded once and each layout gets the same error.
    auto it = loaded.find(name);
    if (it == loaded.end()) {
      auto desc = std::make_shared<TrackDesc>();
      std::string why;
      if (!TrackLoader::LoadTrackFile(folder + "/" + name + ".json", *desc, why)) desc.reset();
      it = loaded.emplace(name, Entry{desc, why}).first;
    }
    error = it->second.error;
    return it->second.desc;
  }

 private:
  struct Entry {
    std::shared_ptr<const TrackDesc> desc;
    std::string error;
  };
  std::string folder;
  std::map<std::string, Entry> loaded;
};

bool RegisterEnvironment(EnvironmentCache& cache) {
  std::string error;
  std::shared_ptr<const TrackDesc> env = cache.Get("arcade", error);
  if (!env) {
    Refuse(TrackPrefabs::kEnvironmentKey, error);
    return false;
  }
  State().keys.push_back(TrackPrefabs::kEnvironmentKey);
  // The builder holds its own share of `env`, because the cache lives only as long as RegisterAll.
  Assets::Register(TrackPrefabs::kEnvironmentKey, [env](Transform*) -> GameObject* {
    std::string why;
    GameObject* root = RaceLayoutBuilder::BuildEnvironment(*env, why);
    if (!root) Assets::RefuseBuild(why);
    return root;
  });
  return true;
}

// The layout's file and, for an arcade layout, its environment's: a change to either moves the track.
std::uint64_t LayoutHash(const std::filesystem::path& file, const std::string* environment) {
  std::uint64_t hash = Fnv1a64(TextFile::Read(file.string()).text);
  if (environment) {
    // Environments sit one folder above the layouts: tracks/layouts/Classic_3.json looks in
    // tracks/. The layout's hash seeds the environment's, so the result depends on both texts.
    const std::filesystem::path envFile = file.parent_path().parent_path() / (*environment + ".json");
    hash = Fnv1a64(TextFile::Read(envFile.string()).text, hash);
  }
  return hash;
}

bool RegisterLayout(const std::filesystem::path& file, EnvironmentCache& cache) {
  std::string key = KeyFromFileName(file);
  // Without a key there is nothing to refuse, so the problem is only recorded.
  if (key.empty()) {
    std::string problem = file.string() + ": a layout file is named <Mode>_<level>.json";
    ReportOnce(problem);
    State().problems.push_back(problem);
    return false;
  }
  auto layout = std::make_shared<LayoutDesc>();
  std::string error;
  if (!TrackLoader::LoadLayoutFile(file.string(), *layout, error)) return Refuse(key, error), false;
  // The key inside the file must agree with its name, so a copied or renamed file cannot register
  // under another race's key.
  if (layout->key != key)
    return Refuse(key, file.string() + ": key: '" + layout->key + "' must be " + key), false;
  std::shared_ptr<const TrackDesc> env;
  if (layout->mode == ModeType::Arcade) {
    env = cache.Get(layout->environment, error);
    if (!env) return Refuse(key, file.string() + ": environment: " + error), false;
  }
  State().keys.push_back(key);
  // An arcade layout takes its sky from the environment it runs in; other modes have no
  // environment here and use their own track's.
  State().skies[key] = env ? env->sky : layout->track.sky;
  const std::uint64_t hash =
      LayoutHash(file, layout->mode == ModeType::Arcade ? &layout->environment : nullptr);
  State().hashes[key] = hash;
  Assets::Register(key, [layout, env, hash](Transform*) -> GameObject* {
    std::string why;
    GameObject* root = RaceLayoutBuilder::BuildLayout(*layout, env.get(), why);
    if (!root) Assets::RefuseBuild(why);
    // The build may have returned null, so the root is tested again before the hash is put on the
    // race rules.
    if (RaceManager_QV* rules = root ? root->GetComponent<RaceManager_QV>() : nullptr)
      rules->layoutHash = hash;
    return root;
  });
  return true;
}

}  // namespace

int TrackPrefabs::RegisterAll(const std::string& tracksDir) {
  // Starts from nothing, so registering again does not pile up old entries. Pointers handed out
  // earlier by Refusal become invalid here.
  State() = Registry{};
  EnvironmentCache cache(tracksDir);
  int working = RegisterEnvironment(cache) ? 1 : 0;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the failure is recorded below.
  for (const auto& entry : std::filesystem::directory_iterator(tracksDir + "/layouts", ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    std::string problem = tracksDir + "/layouts: cannot be listed: " + ec.message();
    ReportOnce(problem);
    State().problems.push_back(problem);
  }
  // Directory order is unspecified; sorting keeps the keys and problems in the same order on each
  // run. The order is by text, so level 10 comes before level 2.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) working += RegisterLayout(file, cache) ? 1 : 0;
  return working;
}

int TrackPrefabs::RegisterAll() { return RegisterAll(ContentPaths::PathFor("tracks")); }

const std::vector<std::string>& TrackPrefabs::Problems() { return State().problems; }

const std::vector<std::string>& TrackPrefabs::Keys() { return State().keys; }

// Null means the key was not refused, which is also the answer for a key that was never
// registered.
const std::string* TrackPrefabs::Refusal(const std::string& key) {
  auto it = State().refused.find(key);
  return it == State().refused.end() ? nullptr : &it->second;
}

Sky TrackPrefabs::SkyFor(const std::string& raceKey) {
  auto it = State().skies.find(raceKey);
  // Refused and unknown races have no stored sky and fall back to "Day".
  return SkyPreset(it == State().skies.end() ? "Day" : it->second);
}

std::uint64_t TrackPrefabs::LayoutHash(const std::string& raceKey) {
  auto it = State().hashes.find(raceKey);
  // Zero stands for a race with no recorded hash, whether refused or unknown.
  return it == State().hashes.end() ? 0 : it->second;
}

}  // namespace hl
