#pragma once
// The service objects that live for the whole run (analytics and the menu audio; ads join them later).
// The start-up scene makes them; each keeps itself alive across scene loads and a second copy removes itself.

namespace hl {

class GameObject;

// Makes the services in the active scene and returns their root.
GameObject* BuildServiceObjects();

}  // namespace hl
