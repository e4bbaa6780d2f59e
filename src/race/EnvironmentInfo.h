#pragma once
// Sits on the root of the arcade environment. It tells the race which node markers make up the arcade
// tracks (each race layout drives a slice of them) and which track pieces the environment is made of.
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class GameObject;
class Node;

class EnvironmentInfo : public Component {
 public:
  std::vector<Node*> nodes;
  std::vector<GameObject*> Chunks;
};

}  // namespace hl
