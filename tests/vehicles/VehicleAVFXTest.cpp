// The effects hub: the sound switch and the device quality, the nitro flames and their sounds, the engine
// sound in the air, skids and burnout, landings, hits and sparks, and the pause.
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "support/CarFixture.h"
#include "support/TempDataFolder.h"
#include "vehicles/TireBurnout.h"

namespace hl {
namespace {

// Counts how often its object is switched on: the landing effect is restarted by switching it off and on.
class EnableCounter : public Component {
 public:
  // The first wake counts too, so an effect that was never restarted reads 1.
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// What the hub finds when it starts. A test names just the fields that differ from these defaults.
struct Settings {
  bool soundOn = true;
  QualitySetting quality = QualitySetting::Medium;
  bool speedFromGauge = false;  // the hub reads a hand-set speed instead of the driving car's
};

// Builds a full car on flat ground, hangs a source or an effect object on it for each slot of the
// hub, and keeps pointers to them. Tests then call the hub, or let frames run, and read what the
// sources and objects did.
class VehicleAVFXTest : public CarTest {
 protected:
  Car car;
  VehicleAVFX* fx = nullptr;
  AudioSource* engineSound = nullptr;
  AudioSource* skid = nullptr;
  AudioSource* boost = nullptr;
  AudioSource* gear = nullptr;
  GameObject* nos = nullptr;
  GameObject* startSmoke = nullptr;
  GameObject* gearFlame = nullptr;
  ParticleSystem* landing = nullptr;
  EnableCounter* landings = nullptr;
  ParticleSystem* tyreSmoke = nullptr;
  CarController_QV* gauge = nullptr;  // on an inactive object: only its speed and gears are read

  // playOnAwake is cleared in the callback, before the source can wake, so a source that plays
  // later was started by the hub or by the test.
  AudioSource* Source(std::string_view clip, bool loop) {
    auto* s = car.object->AddComponentWith<AudioSource>([](AudioSource& a) { a.playOnAwake = false; });
    s->SetClip(SoundBank::Shared().Get(clip));
    s->SetLoop(loop);
    return s;
  }
  GameObject* Effect(const char* name, bool active) {
    GameObject* go = GameObject::Create(name, &car.object->transform());
    go->SetActive(active);
    return go;
  }

  // Everything is in place before the hub starts, as the car builder leaves it.
  void Build(const Settings& s, const Vector3& at = {0, 1.5f, 0}) {
    // Sound switch and quality must be written before the car exists, because the hub takes them
    // over at its start; changing them afterwards would not test the start-up path.
    globalData.playerData.isSoundOn = s.soundOn;
    globalData.Quality = s.quality;
    FlatGround();
    car = MakeCar(at);
    fx = car.fx;
    fx->globalManager = &globalData;
    fx->engineAudio = engineSound = Source(sound::kEngineLoop, true);
    fx->SkidSound = skid = Source(sound::kSkidLoop, true);
    fx->BoostSound = boost = Source(sound::kNitroLoop, true);
    fx->GearSound = gear = Source(sound::kGearChange, false);
    nos = Effect("NOS_effect", true);
    // Flames 0 to 2 belong to the single nitro and start switched on; 3 and 4 are the extra ones
    // that the double nitro adds.
    for (int i = 0; i < 5; ++i) GameObject::Create("Flame", &nos->transform())->SetActive(i < 3);
    nos->SetActive(false);
    fx->NOS_effect = nos;
    fx->StartSmoke = startSmoke = Effect("StartSmoke", false);
    fx->GearFlame = gearFlame = Effect("GearFlame", false);
    // Left active, so the counter below wakes at once and reads 1 before any landing.
    GameObject* dust = Effect("Landing", true);
    landing = dust->AddComponentWith<ParticleSystem>([](ParticleSystem& p) { p.playOnAwake = false; });
    landings = dust->AddComponent<EnableCounter>();
    fx->Landing = landing;
    GameObject* smoke = Effect("TyreSmoke", true);
    // Emission starts off, so smoke can only come from a burnout that was switched on.
    tyreSmoke =
        smoke->AddComponentWith<ParticleSystem>([](ParticleSystem& p) { p.emission.enabled = false; });
    // Sits on the same object as the smoke's particle system and passes the hub's burnout switch
    // on to its emission.
    smoke->AddComponent<TireBurnout>();
    fx->Spark = Effect("Spark", true)->AddComponentWith<ParticleSystem>([](ParticleSystem& p) {
      p.playOnAwake = false;
    });
    if (s.speedFromGauge) {
      GameObject* off = GameObject::Create("Gauge");
      // Switched off before the controller is added, so the controller does not run and cannot
      // overwrite the speed a test sets.
      off->SetActive(false);
      gauge = off->AddComponent<CarController_QV>();
      // The top speeds of gears 0, 1 and 2. Pitch depends on speed divided by the current gear's
      // threshold, so 25 in gear 1 counts as 25/40.
      gauge->GearThresholds = {20, 40, 60};
      fx->Car = gauge;
    }
    // The first frame, in which the hub starts with everything wired up.
    Step();
  }

  // Reads the flame's own switch, not its visibility: it can be on while the parent nitro object
  // is off. Tests use indices 3 and 4.
  bool ExtraFlame(int i) const { return nos->transform().GetChild(i)->gameObject()->activeSelf(); }
  // One frame of the hub's engine rule at a given speed.
  void EngineFrame(float speed) {
    gauge->speed = speed;
    Step();
  }
};

TEST_F(VehicleAVFXTest, SoundOffSilencesEverySourceAndTheGatedVisuals) {
  Build({.soundOn = false});
  EXPECT_FALSE(fx->isSoundEnabled) << "taken from the profile at start";
  fx->PlayLandingEffect();
  fx->EnableNOSEffect();
  fx->Enable_Doule_NOSEffect();
  fx->PlayLargeHitSound();
  fx->PlaySmallHitSound();
  fx->ChangeGearSound();
  fx->EnableStartSmoke();
  fx->EnableFlameEffect();
  fx->ToggleEngineSound(true);
  fx->ToggleDriftSound(true);
  Step();
  // Loops and one-shots are checked separately, since a one-shot does not make its source report
  // that it is playing.
  for (AudioSource* s : {engineSound, skid, boost, gear, car.hits}) {
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->OneShotCount(), 0);
  }
  EXPECT_FALSE(nos->activeSelf());
  EXPECT_FALSE(ExtraFlame(3));
  EXPECT_FALSE(startSmoke->activeSelf());
  EXPECT_FALSE(gearFlame->activeSelf());
  EXPECT_FALSE(landing->isPlaying());
  EXPECT_EQ(landings->enables, 1) << "never restarted";
  EXPECT_FALSE(fx->isNitroBurning());

  fx->ToggleTireBurnoutEffect(true);
  EXPECT_TRUE(tyreSmoke->emission.enabled) << "the burnout does not depend on the sound switch";
  GameObject* wall = Block("Wall", "Wall", {10, 1, 0}, {1, 4, 40}, false, GameLayers::kWall);
  // The crash is built by hand and given straight to the controller, so no physics step is needed
  // and speed 45 is exactly what the handler sees.
  Collision hit;
  hit.gameObject = wall;
  hit.collider = wall->GetComponent<Collider>();
  hit.contactCount = 1;
  hit.contacts[0].point = {9, 1, 0};
  car.controller->speed = 45.0f;
  car.controller->OnCollisionEnter(hit);
  EXPECT_TRUE(fx->Spark->isPlaying()) << "nor do the sparks";
  EXPECT_EQ(car.hits->OneShotCount(), 0);
}

TEST_F(VehicleAVFXTest, SwitchingSoundOnLaterBringsTheEffectsBack) {
  Build({.soundOn = false});
  // The same calls that did nothing while the sound was off must work from here on, without a
  // restart of the hub.
  fx->ToggleSound(true);
  fx->EnableStartSmoke();
  fx->EnableFlameEffect();
  fx->PlaySmallHitSound();
  fx->ToggleEngineSound(true);
  EXPECT_TRUE(startSmoke->activeSelf());
  EXPECT_TRUE(gearFlame->activeSelf());
  EXPECT_EQ(car.hits->OneShotCount(), 1);
  EXPECT_TRUE(engineSound->isPlaying());
  fx->ToggleEngineSound(false);
  EXPECT_FALSE(engineSound->isPlaying());
}

TEST_F(VehicleAVFXTest, LowQualityKeepsTheSoundsAndDropsTheVisuals) {
  Build({.quality = QualitySetting::Low});
  EXPECT_TRUE(fx->isVFXDisabled);
  fx->PlayLandingEffect();
  EXPECT_EQ(landings->enables, 1) << "no landing dust";
  EXPECT_FALSE(landing->isPlaying());
  EXPECT_EQ(car.hits->OneShotCount(), 1) << "but the landing is heard";
  fx->EnableStartSmoke();
  fx->EnableFlameEffect();
  EXPECT_FALSE(startSmoke->activeSelf());
  EXPECT_FALSE(gearFlame->activeSelf());
  fx->ToggleTireBurnoutEffect(true);
  EXPECT_FALSE(tyreSmoke->emission.enabled);

  GameObject* wall = Block("Wall", "Wall", {10, 1, 0}, {1, 4, 40}, false, GameLayers::kWall);
  Collision hit;
  hit.gameObject = wall;
  hit.collider = wall->GetComponent<Collider>();
  hit.contactCount = 1;
  hit.contacts[0].point = {9, 1, 0};
  car.controller->speed = 45.0f;
  car.controller->OnCollisionEnter(hit);
  EXPECT_FALSE(fx->Spark->isPlaying()) << "no sparks on Low";
  // The landing above already counted 1, so only a count above 1 shows that the crash was heard.
  EXPECT_GT(car.hits->OneShotCount(), 1) << "the crash is still heard";
}

// The burn's loop must end when the burn does, whatever the quality: on Low the flames never light.
TEST_F(VehicleAVFXTest, NitroLightsSingleAndDoubleAndEndsItsSoundsOnEveryQuality) {
  for (QualitySetting q : {QualitySetting::Low, QualitySetting::Medium, QualitySetting::High}) {
    SCOPED_TRACE(static_cast<int>(q));
    const bool visuals = q != QualitySetting::Low;
    Build({.quality = q});
    fx->EnableNOSEffect();
    EXPECT_TRUE(boost->isPlaying());
    EXPECT_FLOAT_EQ(boost->pitch(), 1.0f);
    EXPECT_EQ(nos->activeSelf(), visuals);
    EXPECT_FALSE(ExtraFlame(3));
    EXPECT_TRUE(fx->isNitroBurning());

    // Going from single to double keeps the loop playing and raises its pitch from 1 to 1.2; the
    // pitch tells the two burns apart even on Low, where no flames show.
    fx->Enable_Doule_NOSEffect();
    EXPECT_TRUE(boost->isPlaying());
    EXPECT_FLOAT_EQ(boost->pitch(), 1.2f);
    EXPECT_EQ(ExtraFlame(3), visuals);
    EXPECT_EQ(ExtraFlame(4), visuals);
    fx->EnableNOSEffect();
    EXPECT_FLOAT_EQ(boost->pitch(), 1.2f) << "a burn under way is not restarted";

    fx->DisableNOSEffect();
    EXPECT_FALSE(boost->isPlaying());
    EXPECT_FALSE(nos->activeSelf());
    EXPECT_FALSE(ExtraFlame(3));
    EXPECT_FALSE(ExtraFlame(4));
    EXPECT_FALSE(fx->isNitroBurning());
    // Ten more frames would expose a per-frame update that starts the loop again after the end.
    Step(10);
    EXPECT_FALSE(boost->isPlaying()) << "and stays ended";

    fx->DisableNOSEffect();  // the finish line calls it whether or not a burn is on
    EXPECT_FALSE(boost->isPlaying());
    fx->EnableNOSEffect();
    EXPECT_TRUE(boost->isPlaying()) << "a new burn after the end";
    EXPECT_FLOAT_EQ(boost->pitch(), 1.0f);
    fx->DisableNOSEffect();
    // The next quality needs a fresh hub, because settings are read at its start. The extra frame
    // lets the old car go before Build makes another.
    Destroy(car.object);
    Step();
  }
}

TEST_F(VehicleAVFXTest, NitroThroughTheCarEndsItsSoundOnLowQuality) {
  Build({.quality = QualitySetting::Low});
  // Both the shared gauge and the car's own nitro are filled before the burn starts. Here the car
  // calls the hub, so the test covers the link between them.
  gm->Nitrous = 1.0f;
  car.controller->CurrentNos = 1.0f;
  car.controller->StartNos();
  EXPECT_TRUE(boost->isPlaying());
  car.controller->EndNos();
  EXPECT_FALSE(boost->isPlaying());
}

TEST_F(VehicleAVFXTest, EnginePitchRisesWithSpeedAndDropsAtAGearChangeInTheAir) {
  Build({.speedFromGauge = true});
  // The hub sets the engine pitch while the car is in the air; on the ground at full volume it
  // leaves the pitch alone and nothing below would change.
  fx->InAirSounds();
  EngineFrame(25.0f);
  EXPECT_EQ(fx->GearNumber, 1);
  const float slow = engineSound->pitch();
  EXPECT_NEAR(slow, fx->engineMinPitch + 25.0f / 40.0f * fx->engineMaxPitch, 1e-4f);
  // Still gear 1, at 39/40 of its range, so the pitch is close to the highest this gear gives.
  EngineFrame(39.0f);
  const float topOfGear = engineSound->pitch();
  EXPECT_GT(topOfGear, slow);
  EXPECT_FALSE(gear->isPlaying());

  // 45 passes the threshold of 40. In gear 2 the ratio is 45/60, or 0.75, against 0.975 just
  // before, so the pitch falls although the car is faster.
  EngineFrame(45.0f);
  EXPECT_EQ(fx->GearNumber, 2);
  EXPECT_TRUE(gear->isPlaying()) << "the shift is heard";
  EXPECT_LT(engineSound->pitch(), topOfGear);
  // 200/60 is over 3, so the pitch would run far past its limit without the clamp.
  EngineFrame(200.0f);
  EXPECT_EQ(fx->GearNumber, 2) << "no gear past the last threshold";
  EXPECT_FLOAT_EQ(engineSound->pitch(), 3.0f) << "clamped";

  // 15 is below both 40 and 20, yet the first frame only drops from gear 2 to 1; the second
  // reaches 0, where the ratio becomes 15/20.
  EngineFrame(15.0f);
  EXPECT_EQ(fx->GearNumber, 1) << "one gear down per frame";
  EngineFrame(15.0f);
  EXPECT_EQ(fx->GearNumber, 0);
  EXPECT_NEAR(engineSound->pitch(), fx->engineMinPitch + 15.0f / 20.0f * fx->engineMaxPitch, 1e-4f);
  // Gear 0 is the floor: a lower speed must not take the index below the first threshold.
  EngineFrame(1.0f);
  EXPECT_EQ(fx->GearNumber, 0);
  EngineFrame(25.0f);
  EXPECT_EQ(fx->GearNumber, 1) << "up again from the bottom gear";
}

TEST_F(VehicleAVFXTest, EngineFadesInTheAirAndHandsThePitchBackAfterLanding) {
  Build({.speedFromGauge = true});
  EngineFrame(30.0f);
  EXPECT_FLOAT_EQ(engineSound->volume(), 1.0f);
  EXPECT_FLOAT_EQ(engineSound->pitch(), 1.0f) << "on the ground at full volume the speedometer owns it";

  fx->InAirSounds();
  EngineFrame(30.0f);
  // One frame closes 5 * 0.02, a tenth, of the gap between 1.0 and the airborne volume 0.4: 0.6 *
  // 0.1 is 0.06, leaving 0.94.
  EXPECT_NEAR(engineSound->volume(), 1.0f - 0.6f * 5.0f * 0.02f, 1e-4f);
  for (int i = 0; i < 100; ++i) EngineFrame(30.0f);
  EXPECT_NEAR(engineSound->volume(), 0.4f, 1e-3f);

  fx->ReturnToGroundsEngineSounds();
  // Closing a tenth of the gap per frame would still leave about 0.000016 after 100 frames, too
  // much for EXPECT_FLOAT_EQ. The fade must therefore end on exactly 1, which is also the
  // condition for handing the pitch back.
  for (int i = 0; i < 100; ++i) EngineFrame(30.0f);
  EXPECT_FLOAT_EQ(engineSound->volume(), 1.0f) << "the fade lands on full volume";
  engineSound->SetPitch(2.0f);  // the speedometer's
  EngineFrame(55.0f);
  EXPECT_FLOAT_EQ(engineSound->pitch(), 2.0f);

  // In the air again, so the hub would set the pitch itself; the halt alone must keep it at 2.
  fx->InAirSounds();
  gm->IsGamePlayHalted = true;
  EngineFrame(55.0f);
  EXPECT_FLOAT_EQ(engineSound->pitch(), 2.0f) << "halted play keeps the pitch";
  EXPECT_LT(engineSound->volume(), 1.0f) << "but the volume still fades";

  gm->IsGamePlayHalted = false;
  fx->isSoundEnabled = false;
  // The car is still in the air with the volume between 1 and 0.4, so a running fade would change
  // it in the next frame.
  const float volume = engineSound->volume();
  EngineFrame(55.0f);
  EXPECT_FLOAT_EQ(engineSound->volume(), volume) << "sound off leaves the engine alone";
}

TEST_F(VehicleAVFXTest, DriftSoundAndBurnoutSwitchOnAndOff) {
  Build({});
  fx->ToggleDriftSound(false);
  EXPECT_FALSE(skid->isPlaying()) << "off without on does nothing";
  fx->ToggleDriftSound(true);
  Step(5);
  // A restart would put the play position back to 0, so an unchanged position after the second
  // call proves the loop went on.
  const float playedFor = skid->time();
  fx->ToggleDriftSound(true);
  EXPECT_TRUE(skid->isPlaying());
  EXPECT_FLOAT_EQ(skid->time(), playedFor) << "a second on does not restart it";
  fx->ToggleDriftSound(false);
  EXPECT_FALSE(skid->isPlaying());
  EXPECT_FALSE(fx->lastBool);

  fx->ToggleTireBurnoutEffect(true);
  EXPECT_TRUE(tyreSmoke->emission.enabled);
  tyreSmoke->Simulate(0.5f);  // the renderer steps the effects; there is none here
  EXPECT_GT(tyreSmoke->particleCount(), 0);
  fx->ToggleTireBurnoutEffect(false);
  EXPECT_FALSE(tyreSmoke->emission.enabled);
  // Emission is off and the time simulated is longer than a particle's lifetime, so even the
  // youngest particle has expired.
  tyreSmoke->Simulate(tyreSmoke->startLifetime + 0.1f);
  EXPECT_EQ(tyreSmoke->particleCount(), 0) << "the smoke dies out";

  const int listeners = fx->onToggleBurout.Count();
  Destroy(tyreSmoke->gameObject());
  Step();
  EXPECT_EQ(fx->onToggleBurout.Count(), listeners - 1) << "a destroyed emitter stops listening";
  // Raised once more with the emitter gone: the call must not reach the destroyed object.
  fx->ToggleTireBurnoutEffect(true);
}

TEST_F(VehicleAVFXTest, LandingPlaysItsEffectOncePerLanding) {
  Build({}, {0, 12.0f, 0});
  Step();
  EXPECT_TRUE(fx->isInAir) << "dropped from above the hover height";
  EXPECT_FLOAT_EQ(fx->volume, 0.4f);
  Run(3.0f);
  EXPECT_FALSE(fx->isInAir);
  EXPECT_FLOAT_EQ(fx->volume, 1.0f);
  // The count is the wake in Build plus one off-and-on at touchdown. A hub that took each hover
  // bounce for a landing would give more.
  EXPECT_EQ(landings->enables, 2) << "woken once, restarted once";
  EXPECT_TRUE(landing->isPlaying());
  Run(2.0f);
  EXPECT_EQ(landings->enables, 2) << "hovering is not landing";

  // A second drop, from 14, shows that the landing effect is armed again each time the car leaves
  // the ground. Velocity is cleared so the fall starts from rest.
  car.object->transform().SetPosition({0, 14.0f, 0});
  car.body->SetVelocity(Vec3::zero);
  Run(3.0f);
  EXPECT_EQ(landings->enables, 3);
}

TEST_F(VehicleAVFXTest, HitSoundsPlayTheirClipsOnTheHitSource) {
  Build({});
  fx->PlayLargeHitSound();
  fx->PlaySmallHitSound();
  fx->PlaySmallHitSound();
  // One large and two small hits: the repeated clip counts again and does not replace the one
  // before it.
  EXPECT_EQ(car.hits->OneShotCount(), 3);
  EXPECT_FALSE(car.hits->isPlaying()) << "one-shots leave the main clip alone";

  fx->SmallHitSound = nullptr;
  fx->PlaySmallHitSound();
  EXPECT_EQ(car.hits->OneShotCount(), 3) << "a missing clip plays nothing";
}

TEST_F(VehicleAVFXTest, PauseHoldsTheLoopsAndResumeBringsThemBack) {
  Build({});
  // All three loops must be running before the pause, or the checks after it would pass without
  // the hub doing anything.
  engineSound->Play();
  fx->EnableNOSEffect();
  fx->ToggleDriftSound(true);
  gm->onDidPause.Invoke(true);
  EXPECT_FALSE(engineSound->isPlaying());
  EXPECT_FALSE(boost->isPlaying());
  EXPECT_FALSE(skid->isPlaying());
  gm->onDidPause.Invoke(false);
  EXPECT_TRUE(engineSound->isPlaying());
  EXPECT_TRUE(boost->isPlaying());
  EXPECT_TRUE(skid->isPlaying());

  const int listeners = gm->onDidPause.Count();
  // Destroys only the hub component, not the car. The frame after it lets the removal finish
  // before the listeners are counted.
  Destroy(fx);
  Step();
  EXPECT_EQ(gm->onDidPause.Count(), listeners - 1) << "the hub stops listening when it goes";
}

TEST_F(VehicleAVFXTest, EffectsVolumeComesFromTheSettingAndDefaultsToFull) {
  // Keeps saved settings in a temporary folder for this test, so no stored "Sfx" value can hide
  // the default of 1.
  testing::TempDataFolder folder;
  Build({});
  fx->ChangeSFXVolumes();
  for (AudioSource* s : {engineSound, skid, boost, gear, car.hits}) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  // Changing the setting is not enough: the sources follow at the next ChangeSFXVolumes call,
  // which reads it again.
  Prefs::SetFloat("Sfx", 0.25f);
  fx->ChangeSFXVolumes();
  for (AudioSource* s : {engineSound, skid, boost, gear, car.hits}) EXPECT_FLOAT_EQ(s->volume(), 0.25f);
}

}  // namespace
}  // namespace hl
