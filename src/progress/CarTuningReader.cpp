/*
 * Reads the "tuning" and "body" members of a car's authored entry into a CarTuning and a
 * CarBodyShape, giving nearly every number a range. Most tuning values fall back on the struct's
 * initializers, while the body's dimensions are asked for without a fallback. Some limits and
 * checks use values read just before, so the order of the reads matters. The results are returned
 * by value, so a read that throws hands the caller nothing half filled.
 */
#include "progress/CarTuningReader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace hl {
namespace {

// The position of a name is its Ease value: "Linear" is 0 and "OutQuad" is 5. ReadCurve casts the
// position straight to Ease.
constexpr std::array<std::string_view, 31> kEaseNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};
// This ties down the last value only; two names swapped in the middle would still compile and pick
// the wrong curves.
static_assert(static_cast<int>(Ease::InOutBounce) == 30, "the names follow the Ease enumeration");

// The upper limit for values that have no tighter range of their own.
constexpr float kBig = 1e6f;

// Without "hoverPID" the initializers stay, and a partial object changes only the members it
// names. The ranges of `minimum` and `maximum` meet at 0, so the minimum cannot lie above the
// maximum.
void ReadPID(const DataReader& tuning, HoverPIDTuning& pid) {
  if (!tuning.Has("hoverPID")) return;
  DataReader r(tuning.Member("hoverPID"), tuning.Where("hoverPID"));
  r.OnlyKnown({"pCoeff", "iCoeff", "dCoeff", "minimum", "maximum"});
  pid.pCoeff = r.FloatOr("pCoeff", pid.pCoeff, 0.0f, 100.0f);
  pid.iCoeff = r.FloatOr("iCoeff", pid.iCoeff, 0.0f, 100.0f);
  pid.dCoeff = r.FloatOr("dCoeff", pid.dCoeff, 0.0f, 100.0f);
  pid.minimum = r.FloatOr("minimum", pid.minimum, -100.0f, 0.0f);
  pid.maximum = r.FloatOr("maximum", pid.maximum, 0.0f, 100.0f);
}

// Checks only that the names are non-empty strings. Whether a layer of that name exists is found
// out later, in CarTuning::GroundMask.
void ReadGround(const DataReader& r, CarTuning& t) {
  const Json& layers = r.Array("whatIsGround");
  if (layers.empty()) r.Reject("whatIsGround", "is empty; the hover ray would find no ground");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i].is_string() || layers[i].get<std::string>().empty())
      throw DataRejected{r.Where("whatIsGround") + "[" + std::to_string(i) + "] should be a layer name"};
    t.whatIsGround.push_back(layers[i].get<std::string>());
  }
}

void ReadGears(const DataReader& r, CarTuning& t) {
  const Json& gears = r.Array("GearThresholds");
  if (gears.empty()) r.Reject("GearThresholds", "is empty; the speedometer needs at least one gear");
  // Starting from 0 makes the first gear end above 0, and each later one must exceed the one
  // before: 40, 80, 120 passes, while 40, 40 is refused at element [1].
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < gears.size(); ++i) {
    const std::string where = r.Where("GearThresholds") + "[" + std::to_string(i) + "]";
    if (!gears[i].is_number_integer()) throw DataRejected{where + " should be an integer"};
    // Read as 64 bits so that a huge number meets the 10000 limit before it is narrowed; the cast
    // to 32 bits below then loses nothing.
    const std::int64_t speed = gears[i].get<std::int64_t>();
    if (speed <= previous || speed > 10000)
      throw DataRejected{where + " is " + std::to_string(speed) + "; gears end at rising speeds above 0"};
    t.GearThresholds.push_back(static_cast<std::int32_t>(speed));
    previous = speed;
  }
}

void ReadCurve(const DataReader& r, CarTuning& t) {
  if (!r.Has("timeSpeedCurve")) return;
  const std::string name = r.String("timeSpeedCurve");
  for (std::size_t i = 0; i < kEaseNames.size(); ++i) {
    // The name and the value are set together, so they stay in step: "OutQuad" matches at i = 5
    // and stores Ease::OutQuad. Without the member both stay Linear.
    if (kEaseNames[i] != name) continue;
    t.timeSpeedCurveName = name;
    t.timeSpeedCurve = static_cast<Ease>(i);
    return;
  }
  r.Reject("timeSpeedCurve", "is \"" + name + "\", not an easing curve (Linear, OutQuad, InOutBack, ...)");
}

void ReadPhysics(const DataReader& r, CarTuning& t) {
  t.driveForce = r.FloatOr("driveForce", t.driveForce, 0.1f, kBig);
  t.MaximumSpeed = r.FloatOr("MaximumSpeed", t.MaximumSpeed, 1.0f, kBig);
  t.hoverForce = r.FloatOr("hoverForce", t.hoverForce, 0.0f, kBig);
  t.hoverHeight = r.FloatOr("hoverHeight", t.hoverHeight, 0.1f, 100.0f);
  t.maxGroundDist = r.FloatOr("maxGroundDist", t.maxGroundDist, 0.1f, 1000.0f);
  // Compares the final values, defaults included: a hoverHeight of 6 with no maxGroundDist fails
  // against the default reach of 5.
  if (t.maxGroundDist <= t.hoverHeight)
    r.Reject("maxGroundDist", "must reach further than hoverHeight, or the car never finds the ground");
  t.hoverGravity = r.FloatOr("hoverGravity", t.hoverGravity, 0.0f, kBig);
  t.fallGravity = r.FloatOr("fallGravity", t.fallGravity, 0.0f, kBig);
  ReadPID(r, t.hoverPID);
  t.MinDrift = r.FloatOr("MinDrift", t.MinDrift, 1.0f, 1000.0f);
  t.MaxDrift = r.FloatOr("MaxDrift", t.MaxDrift, 1.0f, 1000.0f);
  // Here too a default can lose: MinDrift 2 without a MaxDrift is refused, because MaxDrift stays
  // at 1.
  if (t.MaxDrift < t.MinDrift) r.Reject("MaxDrift", "is below MinDrift; a drift would grip harder");
  if (r.Has("StateChangeSmoothness")) t.StateChangeSmoothness = r.Int("StateChangeSmoothness", 1, 1000);
  t.Current_Yaw = r.FloatOr("Current_Yaw", t.Current_Yaw, 0.0f, 90.0f);
  t.Current_Yaw_Speed = r.FloatOr("Current_Yaw_Speed", t.Current_Yaw_Speed, 0.0f, 1000.0f);
  t.MaxWheelRotation = r.FloatOr("MaxWheelRotation", t.MaxWheelRotation, 0.0f, 90.0f);
}

void ReadNitrousAndInput(const DataReader& r, CarTuning& t) {
  t.PlusSpeedOnNos = r.FloatOr("PlusSpeedOnNos", t.PlusSpeedOnNos, 0.0f, kBig);
  t.PlusAcclerationOnNos = r.FloatOr("PlusAcclerationOnNos", t.PlusAcclerationOnNos, 0.0f, kBig);
  t.NosConsumingValue = r.FloatOr("NosConsumingValue", t.NosConsumingValue, 0.0f, 1.0f);
  t.NosAdditionValue = r.FloatOr("NosAdditionValue", t.NosAdditionValue, 0.0f, 1.0f);
  ReadCurve(r, t);
  t.Turn_Sensitivity_Stable = r.FloatOr("Turn_Sensitivity_Stable", t.Turn_Sensitivity_Stable, 0.0f, 100.0f);
  t.Turn_Gravity_Stable = r.FloatOr("Turn_Gravity_Stable", t.Turn_Gravity_Stable, 0.0f, 100.0f);
  t.TurnAngleMultiplier = r.FloatOr("TurnAngleMultiplier", t.TurnAngleMultiplier, 0.0f, 100.0f);
  t.AccelerationMultiplier = r.FloatOr("AccelerationMultiplier", t.AccelerationMultiplier, 0.0f, 100.0f);
  t.MaxReverseTime = r.FloatOr("MaxReverseTime", t.MaxReverseTime, 0.0f, 60.0f);
}

}  // namespace

CarTuning ReadCarTuning(const DataReader& car) {
  DataReader r(car.Member("tuning"), car.Where("tuning"));
  // This list and the readers below go together: a new tuning member needs its name here as well
  // as its read.
  r.OnlyKnown({"driveForce",
               "MaximumSpeed",
               "hoverForce",
               "hoverHeight",
               "maxGroundDist",
               "whatIsGround",
               "hoverGravity",
               "fallGravity",
               "hoverPID",
               "MinDrift",
               "MaxDrift",
               "StateChangeSmoothness",
               "Current_Yaw",
               "Current_Yaw_Speed",
               "MaxWheelRotation",
               "GearThresholds",
               "PlusSpeedOnNos",
               "PlusAcclerationOnNos",
               "NosConsumingValue",
               "NosAdditionValue",
               "timeSpeedCurve",
               "Turn_Sensitivity_Stable",
               "Turn_Gravity_Stable",
               "TurnAngleMultiplier",
               "AccelerationMultiplier",
               "MaxReverseTime"});
  // Starts with the struct's initializers, which the readers pass on as fallbacks, so each default
  // is written in one place only.
  CarTuning t;
  ReadPhysics(r, t);
  // No default exists for these two: every car names its ground and its gears.
  ReadGround(r, t);
  ReadGears(r, t);
  ReadNitrousAndInput(r, t);
  return t;
}

CarBodyShape ReadCarBody(const DataReader& car) {
  DataReader r(car.Member("body"), car.Where("body"));
  r.OnlyKnown({"length", "width", "height", "noseLength", "noseHeight", "noseWidth", "canopyLength",
               "canopyHeight", "canopyOffset", "fins", "finHeight", "spoilerHeight", "sidePods", "wheelInset",
               "silhouette"});
  CarBodyShape b;
  // The length comes first because later limits are shares of it: a length of 5 allows a nose of
  // up to 3 and a canopy of up to 3.5.
  b.length = r.Float("length", 2.0f, 8.0f);
  b.width = r.Float("width", 1.0f, 4.0f);
  b.height = r.Float("height", 0.2f, 2.0f);
  b.noseLength = r.Float("noseLength", 0.0f, b.length * 0.6f);
  b.noseHeight = r.Float("noseHeight", 0.1f, 1.0f);
  b.noseWidth = r.Float("noseWidth", 0.1f, 1.0f);
  b.canopyLength = r.Float("canopyLength", 0.3f, b.length * 0.7f);
  b.canopyHeight = r.Float("canopyHeight", 0.1f, 1.5f);
  // Half the length that the canopy leaves free, so a shifted canopy stays within the body. Length
  // 5 and canopy 2 give 1.5, an offset from -1.5 to 1.5. The canopy takes at most 0.7 of the
  // length, so this cannot turn negative.
  const float room = (b.length - b.canopyLength) / 2.0f;
  b.canopyOffset = r.Float("canopyOffset", -room, room);
  b.fins = r.Int("fins", 0, 2);
  b.finHeight = r.Float("finHeight", 0.0f, 2.0f);
  b.spoilerHeight = r.Float("spoilerHeight", 0.0f, 1.5f);
  b.sidePods = r.Bool("sidePods");
  // The limit is half the shorter side, so insets from opposite sides meet at the middle at most:
  // a body 5 long and 2 wide allows up to 1.
  b.wheelInset = r.Float("wheelInset", 0.0f, std::min(b.length, b.width) / 2.0f);
  // The one optional body member; without it the shape keeps the silhouette that CarBodyShape
  // starts with.
  if (r.Has("silhouette"))
    b.silhouette = r.Enum<CarSilhouette>("silhouette", CarSilhouetteFromName,
                                         "wedge, muscle, pod, needle, hauler, catamaran");
  return b;
}

}  // namespace hl
