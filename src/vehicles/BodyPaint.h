#pragma once
// Gives a car body object its paint (the material of its mesh renderer). Kept apart from the physics code
// because the renderer's and the physics' headers cannot meet in one file yet (both name a Bounds).
#include <memory>

namespace hl {

class GameObject;
class Material;

void PaintBody(GameObject* body, const std::shared_ptr<Material>& paint);

}  // namespace hl
