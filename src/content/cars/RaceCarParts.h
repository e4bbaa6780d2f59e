#pragma once
// What turns a garage car model into the player's race car: the hover controller with the car's own tuning,
// the controls, the effects and sound hub with its sources, the path progress and the wrong-way watch, on
// the player's layer. Given to CarModels::Register as its hook, it runs inside the model's builder, so
// every field is set before anything on the car wakes up.
//
// Opponents drive the same models with the opponent's controller instead. Race layouts name an opponent by
// the car model it drives ("car/<i>", the garage's reference), and the race asks for the player's car first
// and for its opponents only once the player's car is in place; so the "car/<i>" hook builds a player's car
// while the race has none yet and an opponent after that. "opponent/<i>" names the opponent role outright.
#include <string>

namespace hl {

class CarCatalog;
class GameObject;
class GlobalManager;
struct CarModelEntry;

void AddRaceCarParts(GameObject& root, const CarModelEntry& entry, const GlobalManager* globalManager);
void AddOpponentParts(GameObject& root, const CarModelEntry& entry);
// The hook for "car/<i>": the player's car or an opponent, as above.
void AddRaceCarOrOpponentParts(GameObject& root, const CarModelEntry& entry,
                               const GlobalManager* globalManager);

// "opponent/<index>".
std::string OpponentKey(int index);
// Registers "opponent/<i>" for every car of the catalogue, which must outlive the registrations.
void RegisterOpponentCars(const CarCatalog& catalog);

}  // namespace hl
