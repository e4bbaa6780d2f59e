#pragma once
// A lap stopwatch on three text boxes (minutes, seconds, tenths). The counters are shared by every
// stopwatch in the scene, so several displays show one clock.
#include "platform/core/Component.h"

namespace hl {

class GameObject;
class Text;

class LapTimeManager : public Component {
 public:
  inline static int MinuteCount = 0;
  inline static int SecondCount = 0;
  inline static float MilliCount = 0.0f;
  inline static float rawTime = 0.0f;

  Text* MinuteBox = nullptr;  // 02"
  Text* SecondBox = nullptr;  // 07.
  Text* MilliBox = nullptr;
  GameObject* raceEndedPanel = nullptr;

  void Awake() override;  // hides raceEndedPanel
  void Update() override;
};

}  // namespace hl
