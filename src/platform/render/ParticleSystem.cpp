/*
 * Runs particle effects in a fixed pool whose live entries are packed at the front. Play() resets
 * the cycle and fires the bursts due at time 0; after that Simulate() ages and moves the live
 * particles, then walks the cycle through EmitOver(), which turns rate and bursts into Spawn()
 * calls. Stop() only ends emission, and the effect counts as playing until its last particle dies.
 * Rates, bursts and the cap follow the current quality level.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderRegistry.h"

namespace hl {

namespace {
constexpr float kGravity = 9.81f;
// At least one particle, so a small burst survives a low scale: 1 × 0.35 rounds to 0 but still
// gives 1.
int BurstCount(const ParticleBurst& b) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(b.count) *
                                                  QualitySettings::Current().particleScale)));
}

// Depth first, the object's own effects before its children's, inactive ones included. Walks the hierarchy
// in place rather than collecting a list: effects are played from the fixed step (a coin's burst), which
// must not touch the heap.
template <class F>
void VisitEffects(GameObject& go, const ParticleSystem* skip, F& f) {
  // The starting effect is skipped because ForSelfAndChildren has already run it.
  for (const auto& c : go.Components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get()); p && p != skip) f(*p);
  const Transform& t = go.transform();
  for (int i = 0; i < t.childCount(); ++i) VisitEffects(*t.GetChild(i)->gameObject(), skip, f);
}
}  // namespace

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  f(*this);
  if (withChildren && gameObject()) VisitEffects(*gameObject(), this, f);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    // An effect that is still emitting is left alone. One that has stopped emitting but has live
    // particles starts a new cycle and keeps them.
    if (p.playing && !p.finishedEmitting) return;
    p.playing = true;
    p.finishedEmitting = false;
    p.cycleTime = 0.0f;
    p.rateCarry = 0.0f;
    for (const auto& b : p.emission.bursts)  // bursts at time 0 go off at once
      if (b.time <= 0.0f && p.emission.enabled) p.Spawn(BurstCount(b));
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
    // With particles left, playing stays true and Simulate() clears it once the last one is gone.
    p.finishedEmitting = true;
    if (clear) p.alive = 0;
    if (p.alive == 0) p.playing = false;
  });
}

// Removes the particles but leaves emission running.
void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.alive = 0; });
}

// Ignores the emission switch and the quality scale of the count, though the cap still holds. The
// particles move even if the effect is not playing.
void ParticleSystem::Emit(int count) { Spawn(count); }

int ParticleSystem::effectiveMaxParticles() const {
  float scaled = static_cast<float>(std::max(0, maxParticles)) * QualitySettings::Current().particleScale;
  return maxParticles > 0 ? std::max(1, static_cast<int>(std::lround(scaled))) : 0;
}

float ParticleSystem::Vary(float v) {
  // No random number is drawn without variation, so turning it on shifts all later draws of a
  // seeded run. A variation of 0.2 gives factors from 0.8 to 1.2.
  if (startVariation <= 0.0f) return v;
  return v * Random::Range(1.0f - startVariation, 1.0f + startVariation);
}

void ParticleSystem::Spawn(int count) {
  if (count <= 0 || !gameObject()) return;
  auto cap = static_cast<std::size_t>(effectiveMaxParticles());
  // Allocates only if the cap has risen since the pool was made. The pool never shrinks; after a
  // drop in the cap nothing is born until enough particles have died.
  if (pool.size() < cap) pool.resize(cap);
  const Transform& t = transform();
  Matrix4 toWorld = t.localToWorldMatrix();
  Quaternion rot = t.rotation();
  for (int i = 0; i < count && alive < cap; ++i) {
    Vector3 dir, pos{0.0f};
    switch (shape) {
      case ParticleShape::Cone: {
        float a = Random::Range(0.0f, Mathf::PI * 2.0f);
        // The square root spreads births evenly over the disc instead of crowding the centre.
        float r = std::sqrt(Random::value());
        float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        Vector3 disc(std::cos(a) * r, std::sin(a) * r, 0.0f);
        pos = disc * shapeRadius;
        // The lean grows with the distance from the axis: at 45 degrees spread is 1, so a particle
        // on the rim leaves along (1, 0, 1), at the full angle, and one at the centre goes
        // straight ahead.
        dir = glm::normalize(Vector3(disc.x * spread, disc.y * spread, 1.0f));
        break;
      }
      case ParticleShape::Sphere: {
        float z = Random::Range(-1.0f, 1.0f), a = Random::Range(0.0f, Mathf::PI * 2.0f);
        float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {s * std::cos(a), s * std::sin(a), z};
        // The cube root does for the ball's volume what the square root does for the disc.
        pos = dir * shapeRadius * std::cbrt(Random::value());
        break;
      }
      case ParticleShape::Point:
        dir = Vec3::forward;
        break;
    }
    Particle& p = pool[alive++];
    float speed = Vary(startSpeed);
    if (worldSpace()) {
      // The position takes the whole matrix but the velocity only the rotation, so the object's
      // scale does not change the speed.
      p.position = Vector3(toWorld * Vector4(pos, 1.0f));
      p.velocity = rot * dir * speed;
    } else {
      p.position = pos;
      p.velocity = dir * speed;
    }
    p.color = startColor;
    p.size = Vary(startSize);
    p.lifetime = std::max(Vary(startLifetime), 1e-3f);
    p.age = 0.0f;
  }
}

// Emits what the rate and the bursts ask for between two times of the current cycle.
void ParticleSystem::EmitOver(float from, float to) {
  if (!emission.enabled) return;
  float scale = QualitySettings::Current().particleScale;
  // The fraction is carried over, or low rates would never emit: 10 per second in steps of 0.04 s
  // adds 0.4 each time, so the third step reaches 1.2, emits one and keeps 0.2.
  rateCarry += std::max(0.0f, emission.rateOverTime) * scale * (to - from);
  int whole = static_cast<int>(rateCarry);
  rateCarry -= static_cast<float>(whole);
  Spawn(whole);
  // The start is left out and the end included, so a burst on the border of two steps fires once.
  // Bursts at time 0 are therefore fired by Play() and at each loop.
  for (const auto& b : emission.bursts)
    if (b.time > from && b.time <= to) Spawn(BurstCount(b));
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  // Age and move what is alive first, so that newborn particles start this frame at their birth place.
  Vector3 gravity = Vector3(0.0f, -kGravity * gravityModifier, 0.0f);
  // Local particles turn with the object, so gravity is turned back to keep pointing down in the
  // world.
  if (!worldSpace()) gravity = glm::inverse(transform().rotation()) * gravity;
  for (std::size_t i = 0; i < alive;) {
    Particle& p = pool[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and i stays put so that this one is stepped too.
      p = pool[--alive];
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (playing && !finishedEmitting) {
    float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    while (remaining > 0.0f && !finishedEmitting) {
      // Steps are cut at the end of the cycle: with a duration of 5, a time of 4.9 and dt = 0.3, a
      // looping effect covers 4.9 to 5, then 0 to 0.2.
      float step = std::min(remaining, cycle - cycleTime);
      EmitOver(cycleTime, cycleTime + step);
      cycleTime += step;
      remaining -= step;
      if (cycleTime >= cycle) {
        if (looping) {
          cycleTime = 0.0f;
          for (const auto& b : emission.bursts)
            if (b.time <= 0.0f && emission.enabled) Spawn(BurstCount(b));
        } else {
          finishedEmitting = true;
        }
      }
    }
  }
  if (finishedEmitting && alive == 0) playing = false;
}

// The pool is made when the effect is created, so that its first burst mid-race does not allocate.
void ParticleSystem::Awake() { pool.resize(static_cast<std::size_t>(effectiveMaxParticles())); }

void ParticleSystem::OnEnable() {
  RenderRegistry::Get().particles.Add(this);
  if (playOnAwake) {
    // Makes Play() start afresh rather than return early. Child effects are left to their own
    // playOnAwake.
    playing = false;
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  RenderRegistry::Get().particles.Remove(this);
  alive = 0;
  playing = false;
}

}  // namespace hl
