#pragma once
// A particle effect simulated on the CPU: particles are born at the emitter (a cone along its +Z, a sphere
// or a point) at a steady rate and in bursts, fly with their start speed under gravity, shrink or grow and
// fade over their lifetime, and are drawn as camera-facing squares. Every random draw comes from hl::Random,
// so a seeded run emits the same particles.
//
// The renderer steps every enabled effect once per frame by the frame's scaled time. An effect that plays
// on awake starts each time its object becomes active; deactivating it clears its particles.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Material;

enum class ParticleShape { Cone = 0, Sphere = 1, Point = 2 };
enum class ParticleSpace { Local = 0, World = 1 };

struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  Color color = Colors::White;
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 10;
};

class ParticleSystem : public Component {
 public:
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
  };

  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.0f;  // one cycle; a non-looping effect stops emitting after it
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Colors::White;
  float startVariation = 0.0f;   // lifetime, speed and size each vary by up to this fraction
  float gravityModifier = 0.0f;  // multiple of 9.81 m/s² downwards
  float endSizeMultiplier = 1.0f;
  bool fadeOut = true;  // alpha falls to 0 over the lifetime
  int maxParticles = 1000;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;  // cone half-angle, degrees
  float shapeRadius = 1.0f;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  EmissionModule emission;
  std::shared_ptr<Material> material;  // none: a soft white spot, unlit and blended

  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool isPlaying() const { return playing; }
  bool isEmitting() const { return playing && !finishedEmitting; }
  int particleCount() const { return static_cast<int>(alive); }
  const Particle* particles() const { return pool.data(); }
  // The cap after the quality level's particle scale.
  int effectiveMaxParticles() const;

  // Advances the effect by `dt` seconds (the renderer calls it each frame).
  void Simulate(float dt);
  // Particle positions are in world space, or in the object's space (then drawn through its matrix).
  bool worldSpace() const { return simulationSpace == ParticleSpace::World; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void Spawn(int count);
  void EmitOver(float from, float to);
  float Vary(float v);

  std::vector<Particle> pool;  // the first `alive` entries are live
  std::size_t alive = 0;
  bool playing = false;
  bool finishedEmitting = false;
  float cycleTime = 0.0f;
  float rateCarry = 0.0f;
};

}  // namespace hl
