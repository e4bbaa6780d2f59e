#pragma once
// A track-building aid: puts a copy of Master on each child of this object and names the copies in order.
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace hl {

class GameObject;
class Transform;

class ObjectReplacer : public Component {
 public:
  // The template: a builder that makes a fresh copy under `parent`.
  std::function<GameObject*(Transform* parent)> Master;
  std::string name;  // prefix of the copies' names

  void Replace();
};

}  // namespace hl
