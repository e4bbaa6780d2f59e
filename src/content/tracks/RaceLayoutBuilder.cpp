/*
 * Turns track and layout descriptions into scene objects, either an environment that races are
 * placed on or one race layout with its RaceManager_QV. An Arcade layout places its objects along
 * an environment's track and drives a slice of that environment's nodes, while other modes build
 * their own geometry and drive all of their own nodes. BuildLayout places objects, works out the
 * slice, configures the manager and then runs Verify on the result. When a step fails, the root is
 * destroyed, null is returned and error says why.
 */
#include "content/tracks/RaceLayoutBuilder.h"

#include <algorithm>

#include "content/tracks/TrackBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "race/EnvironmentInfo.h"
#include "race/Node.h"
#include "race/RaceManager_QV.h"

namespace hl {

namespace {

// Environment nodes First..Last-1 of an Arcade layout, from indices or from its stretch in metres.
bool SliceNodes(const LayoutDesc& layout, const std::vector<float>& nodeDistances, int& first, int& last,
                std::string& error) {
  const RaceSettingsDesc& r = layout.race;
  int count = static_cast<int>(nodeDistances.size());
  // A FirstPathIndex of zero or more means the layout gives indices; a negative one means the
  // stretch is given by driveFrom and driveTo.
  if (r.FirstPathIndex >= 0) {
    first = r.FirstPathIndex;
    last = r.LastPathIndex;
  } else {
    // Both ends of the stretch are included. With nodes at 0, 10, 20, 30 and 40, driving from 10
    // to 30 gives first 1 and last 4, so nodes 1, 2 and 3. The binary searches need the distances
    // in ascending order.
    first = static_cast<int>(std::lower_bound(nodeDistances.begin(), nodeDistances.end(), r.driveFrom) -
                             nodeDistances.begin());
    last = static_cast<int>(std::upper_bound(nodeDistances.begin(), nodeDistances.end(), r.driveTo) -
                            nodeDistances.begin());
  }
  // last is one past the final node, so it may equal count, and the slice must hold at least two
  // nodes.
  if (first >= 0 && last <= count && last - first >= 2) return true;
  error = layout.source + ": race: layout " + layout.key + " drives nodes " + std::to_string(first) + ".." +
          std::to_string(last - 1) + " but its environment has nodes 0.." + std::to_string(count - 1);
  return false;
}

// Copies the race settings and the placed objects into the manager. For Arcade it leaves the path
// range alone, and BuildLayout sets it from the slice.
void Configure(RaceManager_QV& rm, const LayoutDesc& layout, const BuiltTrack& built) {
  const RaceSettingsDesc& r = layout.race;
  rm.winFactor = r.winFactor;
  rm.SpawnPoints = built.spawnPoints;
  rm.Opponents = r.Opponents;
  rm.isReverseTimer = r.isReverseTimer;
  rm.TimeRequired = r.TimeRequired;
  rm.Star3Target = r.Star3Target;
  rm.isCheckPoints = r.isCheckPoints;
  // One entry per authored time, not per placed check point. With three times and two check points
  // the third entry gets a null item, which Verify then reports as CheckPoints[2].
  for (std::size_t i = 0; i < r.checkPointTimes.size(); ++i)
    rm.CheckPoints.push_back(
        {i < built.checkPoints.size() ? built.checkPoints[i] : nullptr, r.checkPointTimes[i]});
  rm.isTimeElimination = r.isTimeElimination;
  rm.eliminationTimes = r.eliminationTimes;
  rm.EndWall = built.endWall;
  if (layout.mode != ModeType::Arcade) {
    Paths path;
    for (Node* n : built.nodes) path.nodes.push_back(&n->transform());
    rm.RacePaths.push_back(std::move(path));
    // The whole list is driven, with LastPathIndex one past the end; Verify insists on this for
    // these modes.
    rm.FirstPathIndex = 0;
    rm.LastPathIndex = static_cast<int>(built.nodes.size());
  }
}

std::string Named(const std::string& key) { return "race layout " + key + ": "; }

}  // namespace

GameObject* RaceLayoutBuilder::BuildEnvironment(const TrackDesc& environment, std::string& error) {
  GameObject* root = GameObject::Create("Environment_" + environment.name);
  TrackBuilder builder(environment);
  BuiltTrack built;
  builder.BuildGeometry(&root->transform(), built);
  if (!builder.PlaceObjects(environment.objects, environment.source, &root->transform(), built, error)) {
    Destroy(root);
    return nullptr;
  }
  if (built.nodes.size() < 2) {
    error = environment.source + ": objects: the environment places fewer than two nodes";
    // Drops what was already built, so the caller gets a complete environment or null.
    Destroy(root);
    return nullptr;
  }
  // Each race wakes only the nodes of its own stretch.
  for (Node* n : built.nodes) n->gameObject()->SetActive(false);
  root->AddComponentWith<EnvironmentInfo>([&](EnvironmentInfo& info) {
    info.nodes = built.nodes;
    info.Chunks = built.chunks;
  });
  return root;
}

// environment is needed for Arcade only and may be null in other modes, where it is never read.
GameObject* RaceLayoutBuilder::BuildLayout(const LayoutDesc& layout, const TrackDesc* environment,
                                           std::string& error) {
  bool arcade = layout.mode == ModeType::Arcade;
  if (arcade && !environment) {
    error = layout.source + ": environment: layout " + layout.key + " has no environment to be placed on";
    return nullptr;
  }
  GameObject* root = GameObject::Create("RaceLayout " + layout.key);
  BuiltTrack built;
  // For Arcade the builder works on the environment's track, so the layout's own objects are
  // positioned along that road. Its geometry is not built again here.
  TrackBuilder builder(arcade ? *environment : layout.track);
  int first = 0, last = 0;
  bool ok = true;
  if (!arcade) builder.BuildGeometry(&root->transform(), built);
  ok = builder.PlaceObjects(layout.track.objects, layout.source, &root->transform(), built, error);
  if (ok && arcade) ok = SliceNodes(layout, builder.NodeDistances(environment->objects), first, last, error);
  if (ok) {
    root->AddComponentWith<RaceManager_QV>([&](RaceManager_QV& rm) {
      Configure(rm, layout, built);
      // Configure has not touched these two for Arcade, so the checked slice goes in here.
      if (arcade) {
        rm.FirstPathIndex = first;
        rm.LastPathIndex = last;
      }
    });
    ok = Verify(*root, layout.mode, layout.key, error);
  }
  if (!ok) {
    Destroy(root);
    return nullptr;
  }
  return root;
}

// Checks the finished object, not its description, and stops at the first problem; error is
// written only when the result is false.
bool RaceLayoutBuilder::Verify(const GameObject& root, ModeType mode, const std::string& key,
                               std::string& error) {
  const RaceManager_QV* rm = root.GetComponent<RaceManager_QV>();
  if (!rm) {
    error = Named(key) + "has no RaceManager_QV on its root";
    return false;
  }
  if (mode != ModeType::Arcade && !rm->Opponents.empty()) {
    error = Named(key) + "lists " + std::to_string(rm->Opponents.size()) + " opponents but is a " +
            std::string(NameOf(mode)) + " layout; only Arcade layouts may have opponents";
    return false;
  }
  std::vector<Collider*> colliders;
  root.GetComponentsInChildren<Collider>(colliders, true);
  std::vector<const Transform*> triggers;
  for (Collider* c : colliders)
    if (c->isTrigger() && c->gameObject()->CompareTag("CheckPoint")) triggers.push_back(&c->transform());
  // Too many triggers fail here; too few pass this test and are caught below, where the spare
  // entry matches no trigger.
  if (triggers.size() > rm->CheckPoints.size()) {
    error = Named(key) + std::to_string(triggers.size()) + " check-point triggers but only " +
            std::to_string(rm->CheckPoints.size()) +
            " CheckPoints entries; a check point past the list has no time to add";
    return false;
  }
  for (std::size_t i = 0; i < rm->CheckPoints.size(); ++i)
    if (std::find(triggers.begin(), triggers.end(), rm->CheckPoints[i].item) == triggers.end()) {
      error = Named(key) + "CheckPoints[" + std::to_string(i) + "] is not one of its check-point triggers";
      return false;
    }
  // One place more than there are opponents, for the player: five opponents need six spawn points.
  if (rm->SpawnPoints.size() < rm->Opponents.size() + 1) {
    error = Named(key) + std::to_string(rm->SpawnPoints.size()) + " spawn points for the player and " +
            std::to_string(rm->Opponents.size()) + " opponents";
    return false;
  }
  if (!rm->EndWall) {
    error = Named(key) + "has no EndWall";
    return false;
  }
  // Arcade is exempt because its nodes belong to the environment and SliceNodes has already
  // checked the range.
  if (mode != ModeType::Arcade &&
      (rm->RacePaths.empty() || rm->RacePaths[0].nodes.size() < 2 ||
       rm->LastPathIndex - rm->FirstPathIndex != static_cast<int>(rm->RacePaths[0].nodes.size()))) {
    error = Named(key) + "needs a node list of at least two nodes in RacePaths[0], all of it driven";
    return false;
  }
  return true;
}

}  // namespace hl
