// The finish cinematic, raised through the shared event channel as the player's car does at the line.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "cameras/CinameticEvents_SO.h"
#include "cameras/CinematicCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenSystem.h"
#include "race/GameManager.h"

namespace hl {
namespace {

// Raises the finish event on a small hand-built race and checks what the cinematic takes over:
// time scale, cameras, confetti and the flight along two points. The rig's root starts inactive,
// and the rig hears the channel only while that root is active, so each test decides when
// listening begins. The event object belongs to the fixture and is the only link between the raise
// and the rig.
class FinishCinematic : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<TweenSystem>();
    GameObject* race = GameObject::Create("Race");
    race->SetActive(false);  // read only, never switched on
    gm = race->AddComponent<GameManager>();
    raceCamera = GameObject::Create("RaceCamera")->AddComponent<Camera>();
    gm->_camera = raceCamera;
    gm->_UIcamera = GameObject::Create("UICamera")->AddComponent<Camera>();
    root = GameObject::Create("CinematicCamera");
    root->SetActive(false);
    slomo = GameObject::Create("Slomo", &root->transform());
    slomo->SetActive(false);
    particles = GameObject::Create("Confetti", &root->transform());
    particles->SetActive(false);
    // The root is still inactive here, so every reference and both path points are in place before
    // the rig is first enabled.
    cinematic = root->AddComponentWith<CinematicCamera>([&](CinematicCamera& c) {
      c.GM = gm;
      c.cinameticEvents = &events;
      c.slomoCamera = &slomo->transform();
      c.Cam = slomo->AddComponent<Camera>();
      c.FinishParticles = particles;
      c.CameraMoveTime = 2.0f;
      for (const Vector3& p : {Vector3{4, 2, 10}, Vector3{6, 3, 20}}) {
        Transform* point = &GameObject::Create("Point", &root->transform())->transform();
        point->SetLocalPosition(p);
        c.cameraPaths.push_back({point, 0.0f});
      }
    });
  }

  CinameticEvents_SO events;
  GameManager* gm = nullptr;
  Camera* raceCamera = nullptr;
  GameObject* root = nullptr;
  GameObject* slomo = nullptr;
  GameObject* particles = nullptr;
  CinematicCamera* cinematic = nullptr;
};

TEST_F(FinishCinematic, TheEventWithNoListenerDoesNothing) {
  events.OnRaiseCinematicCamera_Event();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(slomo->activeSelf());
}

TEST_F(FinishCinematic, TakesOverInSlowMotionAndFliesThePath) {
  root->SetActive(true);
  // Checked before the raise: enabling the rig is enough to stack the interface camera on it.
  EXPECT_EQ(cinematic->Cam->cameraStack.size(), 1u) << "the HUD stays over the cinematic";
  events.OnRaiseCinematicCamera_Event();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(slomo->activeSelf());
  EXPECT_TRUE(particles->activeSelf());
  EXPECT_FALSE(raceCamera->gameObject()->activeSelf());
  EXPECT_EQ(cinematic->CamerapathVect, (std::vector<Vector3>{{4, 2, 10}, {6, 3, 20}}));
  Frames(250);  // 5 s of real time is 2.5 s of game time: past the end of the flight
  // The points and the slow-motion camera are all children of the root, so their local positions
  // compare directly.
  EXPECT_LT(glm::length(slomo->transform().localPosition() - Vector3(6, 3, 20)), 0.01f);

  root->SetActive(false);  // a disabled cinematic no longer listens
  // The first raise left this camera on and time at half speed. Both are put back by hand, or the
  // last check would fail even with nobody listening.
  slomo->SetActive(false);
  Time::SetTimeScale(1.0f);
  events.OnRaiseCinematicCamera_Event();
  EXPECT_FALSE(slomo->activeSelf());
}

}  // namespace
}  // namespace hl
