#pragma once
// The physics layers of the game's objects. Track and car builders put every collider on one of them; the
// hover ray of every car looks at kGround only, and triggers sit on kIgnoreRaycast so no ray ever stops on
// a trigger volume.
namespace hl::GameLayers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;  // trigger volumes: nodes, check points, zones, finish
inline constexpr int kGround = 8;         // road surfaces, ramps, floating track pieces
inline constexpr int kWall = 9;           // barriers along the road (tag "Wall")
inline constexpr int kPlayer = 10;        // the player's car
inline constexpr int kOpponent = 11;      // opponent cars (tag "Opponent")
inline constexpr int kProps = 12;         // physics props, moving obstacles
inline constexpr int kBreakable = 13;     // the pieces of breakable boards: solid to everything but opponents

inline constexpr int Bit(int layer) { return 1 << layer; }
inline constexpr int kGroundMask = Bit(kGround);

// Gives the layers their names ("Ground", "Wall", ...) so that data files can refer to them.
void RegisterLayerNames();
// The pairs of layers that pass through each other in the current physics world. Only the player smashes a
// board; an opponent that met it head on would stall in front of it and block the road for everyone behind,
// so opponents drive through the pieces as if they were not there.
void IgnoreCollisions();

}  // namespace hl::GameLayers
