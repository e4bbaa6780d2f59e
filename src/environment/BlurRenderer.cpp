/*
 * Start gives one screen-sized texture to both the camera that draws it and the material that
 * samples it; a missing camera ends the set-up, a missing material is only reported.
 */
#include "environment/BlurRenderer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderTexture.h"

namespace hl {

void BlurRenderer::Start() {
  Camera* camera = blurCamera.Get();
  if (!camera) {
    Debug::LogError("BlurRenderer on '", gameObject()->name, "': blurCamera is not set; nothing is blurred");
    return;
  }
  if (camera->targetTexture) camera->targetTexture->Release();
  // The size is read once, here; this class does not follow a later change of the screen.
  auto target = std::make_shared<RenderTexture>(Screen::width(), Screen::height(), 24);
  target->name = "Blur target";
  camera->targetTexture = target;
  if (blurMaterial)
    blurMaterial->SetTexture("_RenTex", target);
  else
    Debug::LogWarning("BlurRenderer on '", gameObject()->name, "': blurMaterial is not set");
}

}  // namespace hl
