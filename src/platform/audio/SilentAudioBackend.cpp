/*
 * Simulates voices as plain state: the setters and Play, Pause and Stop change a slot, and Update
 * moves the playing ones forward in time. Ids are slot indexes plus one and are reused after
 * DestroyVoice. Playing is entered only through Play, which insists on a clip with samples, and
 * SetClip stops the voice, so Update can use a playing voice's clip without checking it.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <cmath>

namespace hl {
namespace {
// A position this close to the end counts as the end: float frame times do not add up exactly.
constexpr double kEndSlack = 1e-6;
}  // namespace

VoiceId SilentAudioBackend::CreateVoice() {
  VoiceId id;
  if (!freeIds.empty()) {
    id = freeIds.back();
    freeIds.pop_back();
  } else {
    slots.emplace_back();
    // Every id can come back at once: room for all of them now keeps DestroyVoice off the heap.
    freeIds.reserve(slots.capacity());
    id = static_cast<VoiceId>(slots.size());
  }
  Slot& s = slots[id - 1];
  s.used = true;
  s.voice = Voice{};
  return id;
}

void SilentAudioBackend::DestroyVoice(VoiceId id) {
  // Also turns away an id that is already free, which would otherwise enter freeIds twice and be
  // given to two voices.
  if (!Get(id)) return;
  Slot& s = slots[id - 1];
  s.used = false;
  // Drops the voice's hold on its clip now rather than when the slot is reused.
  s.voice = Voice{};
  freeIds.push_back(id);
}

SilentAudioBackend::Voice* SilentAudioBackend::Get(VoiceId id) {
  if (id == 0 || id > slots.size() || !slots[id - 1].used) return nullptr;
  return &slots[id - 1].voice;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId id) const {
  if (id == 0 || id > slots.size() || !slots[id - 1].used) return nullptr;
  return &slots[id - 1].voice;
}

void SilentAudioBackend::SetClip(VoiceId id, AudioClipPtr clip) {
  if (Voice* v = Get(id)) {
    v->clip = std::move(clip);
    v->state = VoiceState::Stopped;
    v->position = 0.0;
  }
}
void SilentAudioBackend::SetGain(VoiceId id, float gain) {
  if (Voice* v = Get(id)) v->gain = gain;
}
void SilentAudioBackend::SetPitch(VoiceId id, float pitch) {
  if (Voice* v = Get(id)) v->pitch = pitch;
}
void SilentAudioBackend::SetLoop(VoiceId id, bool loop) {
  if (Voice* v = Get(id)) v->loop = loop;
}
void SilentAudioBackend::SetPosition(VoiceId id, float seconds) {
  Voice* v = Get(id);
  if (!v || !v->clip) return;
  double len = v->clip->length();
  // The end itself is allowed here; a voice playing from there at normal speed ends or wraps in
  // the next Update.
  v->position = seconds < 0.0f ? 0.0 : (seconds > len ? len : seconds);
}

void SilentAudioBackend::Play(VoiceId id) {
  Voice* v = Get(id);
  if (!v) return;
  if (!v->clip || v->clip->samples() == 0) {
    v->state = VoiceState::Stopped;
    return;
  }
  // Playing again restarts the clip, while a paused voice resumes and a stopped one starts from
  // its set position.
  if (v->state == VoiceState::Playing) v->position = 0.0;
  v->state = VoiceState::Playing;
}
void SilentAudioBackend::Pause(VoiceId id) {
  if (Voice* v = Get(id); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}
void SilentAudioBackend::Stop(VoiceId id) {
  if (Voice* v = Get(id)) {
    v->state = VoiceState::Stopped;
    v->position = 0.0;
  }
}

VoiceState SilentAudioBackend::State(VoiceId id) const {
  const Voice* v = Find(id);
  return v ? v->state : VoiceState::Stopped;
}
float SilentAudioBackend::Position(VoiceId id) const {
  const Voice* v = Find(id);
  return v ? static_cast<float>(v->position) : 0.0f;
}

void SilentAudioBackend::Update(float dt) {
  // Written as a negation so that a NaN frame time is ignored along with zero and negative ones.
  if (!(dt > 0.0f)) return;
  for (Slot& s : slots) {
    Voice& v = s.voice;
    if (!s.used || v.state != VoiceState::Playing) continue;
    const double len = v.clip->length();
    v.position += static_cast<double>(dt) * v.pitch;
    // In a clip of 1 s, a position of 0.9999995 already counts as the end.
    if (v.position + kEndSlack < len) continue;
    if (v.loop) {
      // The remainder copes with a frame that spans several loops: 2.5 s in a 1 s clip becomes
      // 0.5. A remainder within the slack of the end, such as 0.9999999, becomes 0 so the end is
      // not met again next frame.
      v.position = std::fmod(v.position, len);
      if (v.position + kEndSlack >= len) v.position = 0.0;
    } else {
      v.state = VoiceState::Stopped;
      v.position = 0.0;
    }
  }
}

int SilentAudioBackend::VoiceCount() const {
  int n = 0;
  // Freed slots stay in the vector, so its size is not the number of voices.
  for (const Slot& s : slots) n += s.used ? 1 : 0;
  return n;
}
int SilentAudioBackend::PlayingCount() const {
  int n = 0;
  for (const Slot& s : slots) n += (s.used && s.voice.state == VoiceState::Playing) ? 1 : 0;
  return n;
}

}  // namespace hl
