#include "cameras/rotate.h"

#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"

namespace hl {

// A fixed step per frame, as the showroom has always turned (faster at a higher frame rate).
void rotate::Update() { transform().Rotate(Vec3::up, kDegreesPerFrame, Space::Self); }

}  // namespace hl
