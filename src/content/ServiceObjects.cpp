#include "content/ServiceObjects.h"

#include "platform/core/GameObject.h"
#include "services/AnalyicsManager.h"

namespace hl {

GameObject* BuildServiceObjects() {
  GameObject* analytics = GameObject::Create("AnalyicsManager");
  analytics->AddComponent<AnalyicsManager>();
  return analytics;
}

}  // namespace hl
