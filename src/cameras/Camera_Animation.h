#pragma once
// A looping camera fly-by through a set of points: every second a new ten-second glide toward the next
// point begins, so the glides overlap and the camera drifts on without stopping. Disabling it stops the
// drift at once; enabling it again carries on from the point it had reached.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class Transform;

class Camera_Animation : public Component {
 public:
  std::vector<Transform*> cinematicPos;
  int i = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Cycle();
  bool firstEnable = true;
  RoutineHandle cycle;
};

}  // namespace hl
