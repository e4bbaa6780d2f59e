#pragma once
// What turns a garage car model into the player's race car: the hover controller with the car's own tuning,
// the controls, the effects and sound hub with its sources, the path progress and the wrong-way watch, on
// the player's layer. Given to CarModels::Register as its hook, it runs inside the model's builder, so
// every field is set before anything on the car wakes up.
//
// Opponents drive the same models with the opponent's controller instead: "opponent/<i>" is car model i as a
// race layout's opponent, so a layout names "opponent/<i>" in its Opponents list. The two roles cannot
// share one key: an opponent built as a player's car would claim the race's player slot when it wakes.
#include <string>

namespace hl {

class CarCatalog;
class GameObject;
class GlobalManager;
struct CarModelEntry;

void AddRaceCarParts(GameObject& root, const CarModelEntry& entry, const GlobalManager* globalManager);
void AddOpponentParts(GameObject& root, const CarModelEntry& entry);

// "opponent/<index>".
std::string OpponentKey(int index);
// Registers "opponent/<i>" for every car of the catalogue, which must outlive the registrations.
void RegisterOpponentCars(const CarCatalog& catalog);

}  // namespace hl
