/*
 * Awake finds the particle system and starts it on a random colour; LateUpdate then eases it
 * towards colorM and advances two timers, which decide when the next colour is picked and when the
 * object goes off.
 */
#include "environment/PS_colorChanger.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace hl {

Color PS_colorChanger::RandomColor() {
  const float hue = Random::Range(0.0f, 1.0f);
  const float saturation = Random::Range(0.8f, 1.0f);
  const float value = Random::Range(0.7f, 1.0f);
  return Colors::HSVToRGB(hue, saturation, value);
}

void PS_colorChanger::Awake() {
  if (!particles) particles = GetComponent<ParticleSystem>();
  if (!particles)
    Debug::LogWarning("PS_colorChanger on '", gameObject()->name, "': no particle effect to colour");
  colorM = RandomColor();
  if (ParticleSystem* ps = particles.Get()) ps->startColor = colorM;
}

void PS_colorChanger::LateUpdate() {
  const float dt = Time::deltaTime();
  if (ParticleSystem* ps = particles.Get())
    ps->startColor = Colors::Lerp(ps->startColor, colorM, dt * LerpSpeed);
  timerDisable += dt;
  timerToChange += dt;
  // The lifetime test below is reached only when a colour change is due: with TimeToChangeColor 2
  // and TimeToDisable 5, the object goes off at about 6 seconds.
  if (timerToChange < TimeToChangeColor) return;
  if (timerDisable > TimeToDisable) gameObject()->SetActive(false);
  timerToChange = 0.0f;
  colorM = RandomColor();
}

}  // namespace hl
