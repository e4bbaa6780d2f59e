#pragma once
// The service objects that live for the whole run: analytics, the menu audio, the advertising facade and
// the backdrop behind its banners.
// The start-up scene makes them; each keeps itself alive across scene loads and a second copy removes itself.

namespace hl {

class GameObject;

// What the command line says about the services, set once before the first scene starts.
struct ServiceOptions {
  bool noAds = false;     // --no-ads: every ad off
  bool headless = false;  // no player at the screen: a shown ad closes by itself
};
void SetServiceOptions(const ServiceOptions& options);

// Makes the services in the active scene and returns their root.
GameObject* BuildServiceObjects();

}  // namespace hl
