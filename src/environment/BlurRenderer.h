#pragma once
// The picture behind a menu, blurred: when the scene starts, blurCamera is given a fresh render target the
// size of the screen (its old one released) and blurMaterial samples it as "_RenTex". A blur material
// (Material::Shader::Blur) softens it when drawn.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace hl {

class BlurRenderer : public Component {
 public:
  Ref<Camera> blurCamera;
  std::shared_ptr<Material> blurMaterial;

  void Start() override;
};

}  // namespace hl
