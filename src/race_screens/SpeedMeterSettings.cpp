#include "race_screens/SpeedMeterSettings.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {
// Five refreshes a second: steady enough to read while the number changes fast.
constexpr float kReadoutSeconds = 0.2f;
// Below this the car is reversing, not standing.
constexpr float kReverseSpeed = -1.0f;
}  // namespace

GameManager* SpeedMeterSettings::Manager() const { return GM ? GM : GameManager::Instance; }

void SpeedMeterSettings::Initialize() {
  GearNumber = 1;
  GameManager* gm = Manager();
  if (!Car && gm) Car = gm->PlayerCar.Get();
  if (!AVFX && gm) AVFX = gm->vfx_obj.Get();
  if (Gear_Text) ShowGear(false);
}

bool SpeedMeterSettings::Running() {
  const GameManager* gm = Manager();
  if (!gm || gm->IsGamePlayHalted || !Car) return false;
  // The car is released a second after the finish; a stale pointer must read as no car.
  if (Car != watchedRaw) {
    watchedRaw = Car;
    watched = Car;
  }
  return watched.Get() != nullptr;
}

void SpeedMeterSettings::Update() {
  if (!Running()) return;
  GameManager& gm = *Manager();
  Speed = Car->speed;
  updatespeedDemon = false;
  CountSpeedDemon(gm);
  ShiftGears();
  SetEnginePitch();
  TurnDial();
  RefreshReadout(gm);
}

void SpeedMeterSettings::CountSpeedDemon(GameManager& gm) {
  if (gm.ra.secondaryMissionType != SecondaryMissionType::SpeedDemon || gm.isSecondaryMissionComplete) return;
  if (Speed > gm.SecondaryMissionTarget2) SpeedDemonTimer += Time::deltaTime();
  updatespeedDemon = true;
}

void SpeedMeterSettings::ShiftGears() {
  const int count = static_cast<int>(GearThresholds.size());
  const int before = GearNumber;
  if (GearNumber < count - 1 && Speed > static_cast<float>(GearThresholds[GearNumber])) {
    ++GearNumber;
    Car->Start_GearNOS();
  }
  if (GearNumber > 0 && GearNumber - 1 < count && Speed < static_cast<float>(GearThresholds[GearNumber - 1]))
    --GearNumber;
  if (Gear_Text && GearNumber != before) ShowGear(reversing);
}

// The pitch climbs through each gear and drops at the shift; past the gear's threshold it keeps climbing.
void SpeedMeterSettings::SetEnginePitch() {
  if (!AVFX || !AVFX->engineAudio) return;
  if (GearNumber < 0 || GearNumber >= static_cast<int>(GearThresholds.size())) return;
  const float threshold = static_cast<float>(GearThresholds[GearNumber]);
  if (threshold == 0.0f) return;
  AVFX->engineAudio->SetPitch(AVFX->engineMinPitch + (Speed / threshold) * AVFX->engineMaxPitch);
}

void SpeedMeterSettings::TurnDial() {
  const float top = Car->MaximumSpeed > 0.0f ? Car->MaximumSpeed : 1.0f;
  const float t = Mathf::Clamp01(std::fabs(Speed) / top);
  if (Dial) Dial->SetFillAmount(t);
  if (Needle) Needle->SetLocalEulerAngles({0.0f, 0.0f, Mathf::Lerp(NeedleZeroAngle, NeedleFullAngle, t)});
}

// The gear as the driver reads it: 1 upwards, R while reversing.
void SpeedMeterSettings::ShowGear(bool reverse) {
  reversing = reverse;
  char label[16];
  if (reverse)
    std::snprintf(label, sizeof label, "R");
  else
    std::snprintf(label, sizeof label, "%d", GearNumber + 1);
  Gear_Text->text.assign(label);
}

void SpeedMeterSettings::RefreshReadout(GameManager& gm) {
  timer3 += Time::deltaTime();
  if (timer3 < kReadoutSeconds) return;
  timer3 = 0.0f;
  if (Speed_Text) Speed_Text->text = std::to_string(std::abs(static_cast<int>(Speed)));
  if (Gear_Text) ShowGear(Speed < kReverseSpeed);
  if (updatespeedDemon) gm.UpdateSecondaryMissionProgress(SpeedDemonTimer);
}

}  // namespace hl
