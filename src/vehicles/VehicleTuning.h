#pragma once
// Per-car tuning from data: a car's "tuning" object (data/cars.json) applied to the player's controller and
// controls, or to an opponent, by the car builders. Member names are the fields' own names, letter for
// letter; a member left out keeps the value the component already has. A member of the wrong type or out of
// range is reported (naming `where` and the member) and left at that value, so a damaged entry never
// leaves a car undrivable.
//
// StandardCarTuning / StandardOpponentTuning are the tuned base values every car starts from: the class
// defaults alone (a thrust of 17/100 m/s^2) would take minutes to reach top speed and have no steering.
#include <string_view>

#include "platform/storage/Json.h"

namespace hl {

class CarController_QV;
class EnemyController;
class PlayerInput;
struct CarTuning;

// True when every member was taken. `input` may be null (its members are then ignored).
bool ApplyCarTuning(const Json& tuning, CarController_QV& car, PlayerInput* input, std::string_view where);
// The same from a car's catalogue entry, already checked by the catalogue; an unknown ground layer name is
// reported and left out of the mask.
void ApplyCarTuning(const CarTuning& tuning, CarController_QV& car, PlayerInput* input);
bool ApplyOpponentTuning(const Json& tuning, EnemyController& car, std::string_view where);

const Json& StandardCarTuning();
const Json& StandardOpponentTuning();

}  // namespace hl
