#pragma once
// What turns a garage car model into the player's race car: the hover controller with the car's own tuning,
// the controls, the effects and sound hub with its sources, the path progress and the wrong-way watch, on
// the player's layer. Given to CarModels::Register as its hook, it runs inside the model's builder, so
// every field is set before anything on the car wakes up.
namespace hl {

class GameObject;
class GlobalManager;
struct CarModelEntry;

void AddRaceCarParts(GameObject& root, const CarModelEntry& entry, const GlobalManager* globalManager);

}  // namespace hl
