#include "vehicles/VehicleTuning.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/physics/LayerMask.h"
#include "progress/CarTuning.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/EnemyController.h"
#include "vehicles/PlayerInput.h"

namespace hl {

namespace {

constexpr const char* kEaseNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

// Reads members into fields, reporting each refused one.
class TuningReader {
 public:
  TuningReader(const Json& object, std::string_view where) : json(object), where(where) {
    if (!json.is_object()) Refuse("", "should be an object, not " + JsonTypeName(json));
  }
  bool ok() const { return good; }

  void Number(const char* key, float& out, float min = -1e9f, float max = 1e9f) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number()) return Refuse(key, "should be a number, not " + JsonTypeName(*v));
    const double d = v->get<double>();
    if (!(d >= min && d <= max))
      return Refuse(
          key, "is " + std::to_string(d) + ", outside " + std::to_string(min) + ".." + std::to_string(max));
    out = static_cast<float>(d);
  }
  void Flag(const char* key, bool& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Refuse(key, "should be true or false, not " + JsonTypeName(*v));
    out = v->get<bool>();
  }
  void Integer(const char* key, int& out, int min, int max) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number_integer()) return Refuse(key, "should be a whole number, not " + JsonTypeName(*v));
    const long long i = v->get<long long>();
    if (i < min || i > max) return Refuse(key, "is " + std::to_string(i) + ", outside its range");
    out = static_cast<int>(i);
  }
  void Integers(const char* key, std::vector<int>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Refuse(key, "should be an array of whole numbers");
    std::vector<int> values;
    for (const Json& e : *v) {
      if (!e.is_number_integer()) return Refuse(key, "should hold whole numbers only");
      values.push_back(e.get<int>());
    }
    out = std::move(values);
  }
  // Layer names ("Ground") or a mask number.
  void Layers(const char* key, int& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (v->is_number_integer()) {
      out = v->get<int>();
      return;
    }
    if (!v->is_array() || v->empty()) return Refuse(key, "should be a non-empty array of layer names");
    int mask = 0;
    for (const Json& e : *v) {
      const int layer = e.is_string() ? LayerMask::NameToLayer(e.get<std::string>()) : -1;
      if (layer < 0)
        return Refuse(key, "names " + JsonToText(e, JsonStyle::Compact) + ", which is not a layer");
      mask |= 1 << layer;
    }
    out = mask;
  }
  void Curve(const char* key, Ease& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (v->is_string()) {
      for (std::size_t i = 0; i < std::size(kEaseNames); ++i)
        if (v->get<std::string>() == kEaseNames[i]) {
          out = static_cast<Ease>(i);
          return;
        }
    }
    Refuse(key, "should be an easing curve's name (Linear, OutQuad, InOutBack, ...)");
  }
  void Pid(const char* key, PIDController& pid) {
    const Json* v = Find(key);
    if (!v) return;
    TuningReader inner(*v, std::string(where) + "." + key);
    inner.Number("pCoeff", pid.pCoeff);
    inner.Number("iCoeff", pid.iCoeff);
    inner.Number("dCoeff", pid.dCoeff);
    inner.Number("minimum", pid.minimum);
    inner.Number("maximum", pid.maximum);
    if (!inner.ok()) good = false;
  }

 private:
  const Json* Find(const char* key) const {
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
  }
  void Refuse(std::string_view key, const std::string& why) {
    good = false;
    Debug::LogError(std::string(where) + (key.empty() ? "" : ".") + std::string(key) + " " + why +
                    "; the value is left as it was");
  }

  const Json& json;
  std::string where;
  bool good = true;
};

void ReadHover(TuningReader& r, float& hoverForce, float& hoverHeight, float& maxGroundDist,
               float& hoverGravity, float& fallGravity, int& whatIsGround, PIDController& pid) {
  r.Number("hoverForce", hoverForce, 0.0f);
  r.Number("hoverHeight", hoverHeight, 0.01f);
  r.Number("maxGroundDist", maxGroundDist, 0.01f);
  r.Number("hoverGravity", hoverGravity, 0.0f);
  r.Number("fallGravity", fallGravity, 0.0f);
  r.Layers("whatIsGround", whatIsGround);
  r.Pid("hoverPID", pid);
}

}  // namespace

bool ApplyCarTuning(const Json& tuning, CarController_QV& car, PlayerInput* input, std::string_view where) {
  TuningReader r(tuning, where);
  r.Number("driveForce", car.driveForce, 0.0f);
  r.Number("MaximumSpeed", car.MaximumSpeed, 1.0f);
  ReadHover(r, car.hoverForce, car.hoverHeight, car.maxGroundDist, car.hoverGravity, car.fallGravity,
            car.whatIsGround, car.hoverPID);
  r.Number("MinDrift", car.MinDrift, 1.0f);
  r.Number("MaxDrift", car.MaxDrift, 1.0f);
  r.Integer("StateChangeSmoothness", car.StateChangeSmoothness, 0, 1000);
  r.Number("Current_Yaw", car.Current_Yaw);
  r.Number("Current_Yaw_Speed", car.Current_Yaw_Speed, 0.0f);
  r.Number("MaxWheelRotation", car.MaxWheelRotation);
  r.Integers("GearThresholds", car.GearThresholds);
  r.Number("PlusSpeedOnNos", car.PlusSpeedOnNos, 0.0f);
  r.Number("PlusAcclerationOnNos", car.PlusAcclerationOnNos, 0.0f);
  r.Number("NosConsumingValue", car.NosConsumingValue, 0.0f, 1.0f);
  r.Number("NosAdditionValue", car.NosAdditionValue, 0.0f, 1.0f);
  r.Curve("timeSpeedCurve", car.timeSpeedCurve);
  if (input) {
    r.Number("Turn_Sensitivity_Stable", input->Turn_Sensitivity_Stable, 0.0f, 200.0f);
    r.Number("Turn_Gravity_Stable", input->Turn_Gravity_Stable, 0.0f, 200.0f);
    r.Number("TurnAngleMultiplier", input->TurnAngleMultiplier, 0.0f, 50.0f);
    r.Number("AccelerationMultiplier", input->AccelerationMultiplier, 0.0f, 10.0f);
    r.Number("MaxReverseTime", input->MaxReverseTime, 0.0f, 60.0f);
  }
  return r.ok();
}

void ApplyCarTuning(const CarTuning& t, CarController_QV& car, PlayerInput* input) {
  car.driveForce = t.driveForce;
  car.MaximumSpeed = t.MaximumSpeed;
  car.hoverForce = t.hoverForce;
  car.hoverHeight = t.hoverHeight;
  car.maxGroundDist = t.maxGroundDist;
  int mask = 0;
  for (const std::string& name : t.whatIsGround) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0)
      Debug::LogError("car tuning: whatIsGround names \"", name, "\", which is not a layer; left out");
    else
      mask |= 1 << layer;
  }
  car.whatIsGround = mask;
  car.hoverGravity = t.hoverGravity;
  car.fallGravity = t.fallGravity;
  car.hoverPID.pCoeff = t.hoverPID.pCoeff;
  car.hoverPID.iCoeff = t.hoverPID.iCoeff;
  car.hoverPID.dCoeff = t.hoverPID.dCoeff;
  car.hoverPID.minimum = t.hoverPID.minimum;
  car.hoverPID.maximum = t.hoverPID.maximum;
  car.MinDrift = t.MinDrift;
  car.MaxDrift = t.MaxDrift;
  car.StateChangeSmoothness = t.StateChangeSmoothness;
  car.Current_Yaw = t.Current_Yaw;
  car.Current_Yaw_Speed = t.Current_Yaw_Speed;
  car.MaxWheelRotation = t.MaxWheelRotation;
  car.GearThresholds.assign(t.GearThresholds.begin(), t.GearThresholds.end());
  car.PlusSpeedOnNos = t.PlusSpeedOnNos;
  car.PlusAcclerationOnNos = t.PlusAcclerationOnNos;
  car.NosConsumingValue = t.NosConsumingValue;
  car.NosAdditionValue = t.NosAdditionValue;
  car.timeSpeedCurve = t.timeSpeedCurve;
  if (!input) return;
  input->Turn_Sensitivity_Stable = t.Turn_Sensitivity_Stable;
  input->Turn_Gravity_Stable = t.Turn_Gravity_Stable;
  input->TurnAngleMultiplier = t.TurnAngleMultiplier;
  input->AccelerationMultiplier = t.AccelerationMultiplier;
  input->MaxReverseTime = t.MaxReverseTime;
}

bool ApplyOpponentTuning(const Json& tuning, EnemyController& car, std::string_view where) {
  TuningReader r(tuning, where);
  r.Number("driveForce", car.driveForce, 0.0f);
  r.Number("MaximumSpeed", car.MaximumSpeed, 1.0f);
  r.Number("XDriveForceOnNormal", car.XDriveForceOnNormal);
  r.Number("AngularVelocityDrag", car.AngularVelocityDrag, 0.0f, 2.0f);
  r.Number("MinDrift", car.MinDrift, 1.0f);
  r.Number("MaxYawOnDrive", car.MaxYawOnDrive);
  r.Number("MaxWheelRotation", car.MaxWheelRotation);
  ReadHover(r, car.hoverForce, car.hoverHeight, car.maxGroundDist, car.hoverGravity, car.fallGravity,
            car.whatIsGround, car.hoverPID);
  r.Number("Health", car.Health, 0.0f);
  r.Flag("_CanSlowCar", car._CanSlowCar);
  return r.ok();
}

// Top speed 100 (50 m/s) in about four seconds from a standstill: thrust 30 m/s^2 against a drag that
// balances it there. The nitro adds 9 m/s^2 and 30 speed per level, which balance again at exactly the raised
// top speed (130, 160), so a burn never runs away. A full gauge lasts 4 s single and 2 s double, and refills
// in about 5 s of drift zone. Steering: full lock in 12 frames, about 85 degrees a second of yaw.
const Json& StandardCarTuning() {
  static const Json tuning = {
      {"driveForce", 3000},
      {"MaximumSpeed", 100},
      {"hoverForce", 300},
      {"hoverHeight", 1.5},
      {"maxGroundDist", 5},
      {"whatIsGround", {"Ground"}},
      {"hoverGravity", 20},
      {"fallGravity", 80},
      {"hoverPID", {{"pCoeff", 0.8}, {"iCoeff", 0.0002}, {"dCoeff", 0.2}, {"minimum", -1}, {"maximum", 1}}},
      {"MinDrift", 1},
      {"MaxDrift", 4},
      {"StateChangeSmoothness", 3},
      {"Current_Yaw", 4},
      {"Current_Yaw_Speed", 5},
      {"MaxWheelRotation", 30},
      {"GearThresholds", {20, 40, 60, 80, 100, 130}},
      {"PlusSpeedOnNos", 30},
      {"PlusAcclerationOnNos", 9},
      {"NosConsumingValue", 0.005},
      {"NosAdditionValue", 0.004},
      {"timeSpeedCurve", "InOutSine"},
      {"Turn_Sensitivity_Stable", 8},
      {"Turn_Gravity_Stable", 12},
      {"TurnAngleMultiplier", 3},
      {"AccelerationMultiplier", 1},
      {"MaxReverseTime", 1},
  };
  return tuning;
}

// Opponents take their thrust from the player's (+20, or +5..9 in the slow band) but their drag from their
// own values: 44 / 100 balances the fast band about a tenth above the player's top speed (114 against the
// standard car's 100) and the slow band a tenth or two below it, so a clean player with the nitro can beat
// the one and has to race the other. Opponents never avoid each other: a fast one caught behind a slow one
// pushes it, and the pair runs at their summed thrust over their summed drag, which this keeps below the
// player's top speed. A yaw drag of 1 turns the pilot's steering into a yaw rate of one radian a second
// per unit.
const Json& StandardOpponentTuning() {
  static const Json tuning = {
      {"driveForce", 44},   {"MaximumSpeed", 100}, {"XDriveForceOnNormal", 17},  {"AngularVelocityDrag", 1},
      {"MinDrift", 1},      {"MaxYawOnDrive", 20}, {"MaxWheelRotation", 30},     {"hoverForce", 300},
      {"hoverHeight", 1.5}, {"maxGroundDist", 5},  {"whatIsGround", {"Ground"}}, {"hoverGravity", 20},
      {"fallGravity", 80},  {"Health", 3},
  };
  return tuning;
}

}  // namespace hl
