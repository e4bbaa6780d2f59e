/*
 * Drives particle effects by hand with chosen Simulate steps, or through engine frames with a null
 * renderer, and checks how many particles live, how old they are and where they lie. Effects from
 * Make start playing when they are created, and their default lifetime of 10 s outlasts the tests
 * that do not shorten it. The expected counts follow from rate times step, so a change to either
 * means working the numbers out again.
 */
#include <vector>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace hl {
namespace {

class ParticleTest : public RenderTest {
 protected:
  ParticleSystem* Make(float rate, float lifetime = 10.0f) {
    GameObject* go = GameObject::Create("fx");
    // The callback's values are in place before the effect awakes, which is what lets a test
    // switch playOnAwake off in one.
    return go->AddComponentWith<ParticleSystem>([&](ParticleSystem& p) {
      p.emission.rateOverTime = rate;
      p.startLifetime = lifetime;
    });
  }
};

TEST_F(ParticleTest, RateEmitsItsCountOverTimeAndParticlesDieAtTheirLifetime) {
  ParticleSystem* ps = Make(10.0f, 1.0f);
  EXPECT_TRUE(ps->isPlaying());
  for (int i = 0; i < 4; ++i) ps->Simulate(0.25f);  // 2.5 per step: the fractions carry over
  EXPECT_EQ(ps->particleCount(), 10);
  ps->Simulate(0.25f);  // the two born in the first step reach their lifetime of 1 s; two more are born
  EXPECT_EQ(ps->particleCount(), 10);
  // The five steps bear 2, 3, 2, 3 and 2 particles. An age of 0.25 belongs to one born in the
  // fourth step, so the list is not kept in order of birth: the oldest one left is at 0.75.
  EXPECT_FLOAT_EQ(ps->particles()[0].age, 0.25f);
  ps->emission.enabled = false;
  for (int i = 0; i < 4; ++i) ps->Simulate(0.25f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, RendererStepsEffectsEachFrameByScaledTime) {
  engine.AddSystem<NullRenderer>();
  GameObject::Create("cam")->AddComponent<Camera>();
  ParticleSystem* ps = Make(10.0f);
  ps->transform().SetPosition({0, 0, 5});
  Frames(4, 0.25f);
  EXPECT_EQ(ps->particleCount(), 10);
  Time::SetTimeScale(0.0f);
  Frames(4, 0.25f);
  EXPECT_EQ(ps->particleCount(), 10);  // paused: nothing is born, nothing moves
  EXPECT_EQ(engine.GetSystem<NullRenderer>()->stats().particles, 10);
}

TEST_F(ParticleTest, BurstsCapAndQualityScale) {
  ParticleSystem* ps = Make(0.0f);
  ps->Stop(false, true);
  ps->emission.bursts = {{0.0f, 30}, {0.5f, 20}};
  ps->maxParticles = 40;
  ps->duration = 1.0f;
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 30);  // a burst at 0 goes off on Play
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->particleCount(), 40);  // the second burst is cut at the cap
  // Clear drops the particles but leaves the clock at 0.5, so the next half second reaches the
  // duration of 1.
  ps->Clear();
  ps->Simulate(0.5f);  // the cycle wraps: the burst at 0 again
  EXPECT_EQ(ps->particleCount(), 30);

  QualitySettings::SetQualityLevel(0);
  ps->Clear();
  ps->Stop();
  ps->Play();
  // Level 0 scales the cap as well as the burst: 40 x 0.35 = 14.
  EXPECT_EQ(ps->effectiveMaxParticles(), 14);
  EXPECT_EQ(ps->particleCount(), 11);  // 30 × 0.35, rounded
}

TEST_F(ParticleTest, SameSeedSameParticlesOtherSeedOthers) {
  auto run = [&](std::uint64_t seed) {
    Random::InitState(seed);
    ParticleSystem* ps = Make(50.0f);
    ps->startVariation = 0.3f;
    ps->shape = ParticleShape::Sphere;
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    std::vector<Vector3> out;
    for (int i = 0; i < ps->particleCount(); ++i) out.push_back(ps->particles()[i].position);
    Destroy(ps->gameObject());
    Frames(1);
    return out;
  };
  auto a = run(42), b = run(42), c = run(7);
  // 50 per second over ten steps of 0.1 s gives 50. The size check keeps two empty lists from
  // passing as equal.
  ASSERT_EQ(a.size(), 50u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticleTest, GravityAndWorldSpace) {
  ParticleSystem* ps = Make(0.0f);
  ps->startSpeed = 0.0f;
  ps->gravityModifier = 1.0f;
  ps->shape = ParticleShape::Point;
  ps->simulationSpace = ParticleSpace::World;
  ps->transform().SetPosition({5, 10, 0});
  ps->Emit(1);
  ps->transform().SetPosition({100, 0, 0});  // a world-space particle stays where it was born
  ps->Simulate(0.5f);
  // The single step of 0.5 s first raises the speed to 4.905 and then moves by 4.905 x 0.5 =
  // 2.4525, twice the exact fall; splitting the step would change the result.
  ExpectNear3(ps->particles()[0].position, {5, 10 - 9.81f * 0.25f, 0});
}

TEST_F(ParticleTest, NonLoopingEffectFinishesAndDeactivationClears) {
  ParticleSystem* ps = Make(10.0f, 0.5f);
  ps->looping = false;
  ps->duration = 1.0f;
  ps->Simulate(1.0f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // its last particles are still alive
  ps->Simulate(1.0f);
  EXPECT_FALSE(ps->isPlaying());

  ps->Play();
  ps->Simulate(0.5f);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Stop();
  EXPECT_GT(ps->particleCount(), 0);  // stopping lets the live ones finish
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->gameObject()->SetActive(true);  // plays on awake again
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachChildEffects) {
  ParticleSystem* parent = Make(10.0f);
  GameObject* child = GameObject::Create("child", &parent->transform());
  auto* sub = child->AddComponentWith<ParticleSystem>([](ParticleSystem& p) { p.playOnAwake = false; });
  EXPECT_FALSE(sub->isPlaying());
  // The parent is already playing here, and Play must still reach the child.
  parent->Play();
  EXPECT_TRUE(sub->isPlaying());
  parent->Stop(true, true);
  EXPECT_FALSE(sub->isPlaying());
  EXPECT_FALSE(parent->isPlaying());
}

}  // namespace
}  // namespace hl
