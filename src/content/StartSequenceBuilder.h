#pragma once
// The scripted camera work around a race, as the scene's authoring would make it: the start sequence (a
// camera that sweeps around the car from the front to the chase position while four start lights count
// "3", "2", "1", "GO" with their beeps) and the finish cinematic's rig (a slow-motion flight around the car
// with a burst of confetti).
namespace hl {

class CinameticEvents_SO;
class CinematicCamera;
class GameManager;
class GameObject;

// A new start-sequence object, for GameplayUI::Start_Cine_Obj.
GameObject* BuildStartSequence();
// The finish cinematic, listening to `events` from now on.
CinematicCamera* BuildFinishCinematic(GameManager& gm, CinameticEvents_SO* events);

}  // namespace hl
