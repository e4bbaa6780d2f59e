/*
 * Projects the car onto the segment that ends at its current node and turns node index and
 * fraction into one number in LateUpdate, which PositionManager reads to rank the cars.
 */
#include "race/PathController.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"

namespace hl {

namespace {
constexpr float kNodeWeight = 1000.0f;
constexpr float kFractionWeight = 10.0f;
}  // namespace

float PathController::GetFractionOfPathCovered(const Vector3& position, const Vector3& lastNodeReached,
                                               const Vector3& nextNode) const {
  const Vector3 segment = nextNode - lastNodeReached;
  const float lengthSquared = glm::dot(segment, segment);
  // Two nodes at the same place would otherwise divide by zero.
  if (lengthSquared <= Mathf::Epsilon) return 0.0f;
  return glm::dot(position - lastNodeReached, segment) / lengthSquared;
}

void PathController::Start() {
  if (!PM && GameManager::Instance) PM = GameManager::Instance->positionmanager;
}

void PathController::LateUpdate() {
  if (!PM || PM->Nodes.empty()) return;
  const int last = static_cast<int>(PM->Nodes.size()) - 1;
  const int index = std::clamp(CurrentNodeIndex, 0, last);
  // Node 0 has no node before it, so its segment begins at StartPoint.
  const Transform* from = index == 0 ? StartPoint : PM->Nodes[static_cast<std::size_t>(index - 1)];
  const Transform* to = PM->Nodes[static_cast<std::size_t>(index)];
  if (!from || !to) return;
  Fraction = GetFractionOfPathCovered(transform().position(), from->position(), to->position());
  // Halfway to node 3 gives 0.5 * 10 + 3 * 1000 = 3005. The unclamped index is used, so passing
  // the last node still earns its thousand.
  DistanceCovered = Fraction * kFractionWeight + static_cast<float>(CurrentNodeIndex) * kNodeWeight;
}

}  // namespace hl
