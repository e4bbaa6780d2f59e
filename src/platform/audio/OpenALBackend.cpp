/*
 * Plays voices through OpenAL sources on either a real device or a loopback one. A voice keeps its
 * own settings, and borrows a source only when Play binds it; Stop, SetClip, DestroyVoice or
 * Update then returns the source to the pool. Clips become OpenAL buffers, found again by clip
 * ownership and deleted once no one holds the clip. Calls on a voice go through Get or Find, which
 * also make this backend's context current, so the private helpers count on that having been done.
 * Update has to run regularly, or ended voices keep their sources.
 */
#include "platform/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"

namespace hl {

// Owns the device and context. The order of teardown matters: a context must not be current when
// it is destroyed, and a device can only be closed once its contexts are gone. Either pointer may
// still be null when creation stopped halfway.
struct OpenALBackend::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;

  ~Handles() {
    if (context) {
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

namespace {
// A one-shot may be asked to play louder than its clip; past this it would only distort.
constexpr float kMaxVoiceGain = 4.0f;
}  // namespace

// Takes ownership of the handles, so on failure they are destroyed here and the device is closed
// with them. On success the context is left current, which the constructor relies on.
std::unique_ptr<OpenALBackend::Handles> OpenALBackend::MakeContext(std::unique_ptr<Handles> h,
                                                                   const int* attributes, const char* what) {
  h->context = alcCreateContext(h->device, attributes);
  if (!h->context || alcMakeContextCurrent(h->context) != ALC_TRUE) {
    Debug::Log("audio: the ", what, " device gave no sound context; the game plays silent");
    return nullptr;
  }
  // Every source sits on the listener: the game's sound is not positional.
  alDistanceModel(AL_NONE);
  return h;
}

std::unique_ptr<OpenALBackend> OpenALBackend::TryCreate() {
  auto h = std::make_unique<Handles>();
  h->device = alcOpenDevice(nullptr);
  if (!h->device) {
    Debug::Log("audio: no sound device could be opened; the game plays silent");
    return nullptr;
  }
  h = MakeContext(std::move(h), nullptr, "sound");
  if (!h) return nullptr;
  // Stays 0 if the query yields nothing; the rate is reported by SampleRate and does not affect
  // playback.
  ALCint frequency = 0;
  alcGetIntegerv(h->device, ALC_FREQUENCY, 1, &frequency);
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(h), false, frequency));
}

std::unique_ptr<OpenALBackend> OpenALBackend::CreateLoopback(int sampleRate) {
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
    Debug::Log("audio: this OpenAL has no loopback devices (ALC_SOFT_loopback)");
    return nullptr;
  }
  // Extension functions are looked up with a null device because no device exists yet.
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto h = std::make_unique<Handles>();
  h->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  h->device = open ? open(nullptr) : nullptr;
  if (!h->device || !h->render) {
    Debug::Log("audio: no loopback device could be opened");
    return nullptr;
  }
  // Mono floats, unlimited: what is rendered is the plain sum of the voices, clipping included, so tests
  // can see it. (The limiter would otherwise hide an overloaded mix.)
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY, sampleRate,
                               ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
  h = MakeContext(std::move(h), attributes, "loopback");
  if (!h) return nullptr;
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(h), true, sampleRate));
}

OpenALBackend::OpenALBackend(std::unique_ptr<Handles> handles, bool isLoopback, int sampleRate)
    : al(std::move(handles)), loopback(isLoopback), rate(sampleRate) {
  // Asks the current context, so a backend may only be constructed right after MakeContext.
  floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
  sources.reserve(kMaxSources);
  freeSources.reserve(kMaxSources);
  voices.reserve(64);
}

OpenALBackend::~OpenALBackend() {
  // Another backend's context may be current, and the names deleted below mean something only in
  // this one.
  Use();
  for (ALuint s : sources) {
    alSourceStop(s);
    // OpenAL refuses to delete a buffer that is still attached to a source, so sources let go of
    // theirs before the buffers are deleted. The context itself goes last, with the al member,
    // after this body has run.
    alSourcei(s, AL_BUFFER, 0);
  }
  if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
  for (const CachedBuffer& b : buffers) alDeleteBuffers(1, &b.buffer);
}

void OpenALBackend::Use() const {
  // Several backends may live at once (tests); OpenAL has one current context per process.
  if (alcGetCurrentContext() != al->context) alcMakeContextCurrent(al->context);
}

// Ids are the index plus one, so id 1 is voices[0] and 0 is never a voice. Unknown and destroyed
// ids give null, which callers treat as nothing to do. The pointer holds only until CreateVoice
// next grows the vector.
OpenALBackend::Voice* OpenALBackend::Get(VoiceId id) {
  if (id == 0 || id > voices.size() || !voices[id - 1].used) return nullptr;
  Use();
  return &voices[id - 1];
}

const OpenALBackend::Voice* OpenALBackend::Find(VoiceId id) const {
  if (id == 0 || id > voices.size() || !voices[id - 1].used) return nullptr;
  Use();
  return &voices[id - 1];
}

// Takes the most recently freed id first, and otherwise adds a slot. No source is taken here, so
// there can be more voices than kMaxSources as long as they do not all sound together.
VoiceId OpenALBackend::CreateVoice() {
  VoiceId id;
  if (!freeIds.empty()) {
    id = freeIds.back();
    freeIds.pop_back();
  } else {
    voices.emplace_back();
    // Room for every id to be free at once, so the push in DestroyVoice never allocates.
    freeIds.reserve(voices.size());
    id = static_cast<VoiceId>(voices.size());
  }
  voices[id - 1] = Voice{};
  voices[id - 1].used = true;
  return id;
}

void OpenALBackend::DestroyVoice(VoiceId id) {
  Voice* v = Get(id);
  if (!v) return;
  // Must come before the reset, which would wipe the source number and lose the source to the
  // pool.
  Release(*v);
  *v = Voice{};
  freeIds.push_back(id);
}

void OpenALBackend::ForgetUnusedBuffers() {
  // A clip nobody holds any more cannot be attached to a source (voices hold their clips), so its buffer
  // can go.
  std::erase_if(buffers, [](const CachedBuffer& b) {
    if (!b.clip.expired()) return false;
    alDeleteBuffers(1, &b.buffer);
    return true;
  });
}

// Returns the clip's shared buffer, uploading it on first use, or 0 if OpenAL refuses it. A failed
// clip is not cached, so the next SetClip with it tries again.
ALuint OpenALBackend::BufferFor(const AudioClipPtr& clip) {
  // Clips match by shared ownership rather than by address. The weak pointer keeps the control
  // block alive, so a new clip placed where a dead one was cannot be mistaken for it.
  for (const CachedBuffer& b : buffers)
    if (!b.clip.owner_before(clip) && !clip.owner_before(b.clip)) return b.buffer;
  // Done only on a cache miss, so dead buffers may stay until the next new clip arrives.
  ForgetUnusedBuffers();
  const bool stereo = clip->channels() == 2;
  const void* data = nullptr;
  std::size_t bytes = 0;
  ALenum format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  if (!clip->isFloat()) {
    data = clip->pcm16().data();
    bytes = clip->pcm16().size() * sizeof(std::int16_t);
  } else if (floatBuffers) {
    format = stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    data = clip->pcmFloat().data();
    bytes = clip->pcmFloat().size() * sizeof(float);
  } else {
    // Scales to 16 bits symmetrically: 1.0 gives 32767, -1.0 gives -32767, 0.5 gives 16384, and
    // louder samples are clamped first so they cannot wrap. The scratch vector is a member so that
    // its memory is reused.
    conversion.resize(clip->pcmFloat().size());
    std::transform(clip->pcmFloat().begin(), clip->pcmFloat().end(), conversion.begin(), [](float s) {
      return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    data = conversion.data();
    bytes = conversion.size() * sizeof(std::int16_t);
  }
  // Clears any older error, so the check below reports this upload alone.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip->frequency());
  if (ALenum error = alGetError(); error != AL_NO_ERROR) {
    Debug::LogError("audio clip '", clip->name(), "' could not be given to OpenAL (error 0x", std::hex, error,
                    "); it plays silent");
    if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers.push_back(CachedBuffer{clip, buffer});
  return buffer;
}

// Makes sure the voice has a source, and loads its stored settings into it. False means that none
// could be had and the voice stays stopped. A voice that already has one keeps it untouched, so a
// paused voice does not lose its place.
bool OpenALBackend::Bind(Voice& v) {
  if (v.source != 0) return true;
  if (freeSources.empty()) {
    if (static_cast<int>(sources.size()) == kMaxSources) {
      if (!warnedFull)
        Debug::LogWarning("audio: all ", kMaxSources, " voices are sounding; new sounds are dropped");
      // Never set back, so a backend warns of a shortage once however many sounds are dropped.
      warnedFull = true;
      return false;
    }
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) {
      if (!warnedFull) Debug::LogWarning("audio: OpenAL gave no more sources; new sounds are dropped");
      warnedFull = true;
      return false;
    }
    // These three are the same for every voice and survive reuse, so they are set once per source.
    // The maximum gain has to be raised because OpenAL's default of 1 would hold back louder
    // voices.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(s, AL_MAX_GAIN, kMaxVoiceGain);
    sources.push_back(s);
    freeSources.push_back(s);
  }
  v.source = freeSources.back();
  freeSources.pop_back();
  // The source still carries the settings of its previous voice, so each per-voice one is written
  // again.
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(v.buffer));
  alSourcef(v.source, AL_GAIN, v.gain);
  alSourcef(v.source, AL_PITCH, v.pitch);
  alSourcei(v.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
  return true;
}

// Forgets the start offset even without a source, so stopping a voice also rewinds it.
void OpenALBackend::Release(Voice& v) {
  v.startOffset = 0.0f;
  if (v.source == 0) return;
  // Stopping comes first because the buffer of a playing or paused source cannot be changed.
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);
  freeSources.push_back(v.source);
  v.source = 0;
}

int OpenALBackend::SourceState(ALuint source) const {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

void OpenALBackend::SetClip(VoiceId id, AudioClipPtr clip) {
  Voice* v = Get(id);
  if (!v) return;
  // Detaches the old buffer before the old clip is dropped. BufferFor may delete that buffer,
  // which OpenAL would refuse while a source still used it.
  Release(*v);
  v->clip = std::move(clip);
  v->buffer = v->clip && v->clip->samples() > 0 ? BufferFor(v->clip) : 0;
}

void OpenALBackend::SetGain(VoiceId id, float gain) {
  Voice* v = Get(id);
  if (!v) return;
  // A gain that is not finite becomes silence. The value is kept in the voice so that Bind can
  // apply it to a later source.
  v->gain = std::isfinite(gain) ? std::clamp(gain, 0.0f, kMaxVoiceGain) : 0.0f;
  if (v->source) alSourcef(v->source, AL_GAIN, v->gain);
}

void OpenALBackend::SetPitch(VoiceId id, float pitch) {
  Voice* v = Get(id);
  if (!v) return;
  // A pitch that is not finite falls back to normal speed, and a negative one becomes 0.
  v->pitch = std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f;
  if (v->source) alSourcef(v->source, AL_PITCH, v->pitch);
}

void OpenALBackend::SetLoop(VoiceId id, bool loop) {
  Voice* v = Get(id);
  if (!v) return;
  v->loop = loop;
  if (v->source) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALBackend::SetPosition(VoiceId id, float seconds) {
  Voice* v = Get(id);
  if (!v || !v->clip || v->clip->samples() == 0) return;
  // OpenAL refuses an offset at or past the end; the last frame is as far as a voice can be placed.
  const float last = static_cast<float>(v->clip->samples() - 1) / static_cast<float>(v->clip->frequency());
  // A sounding or paused source moves at once; otherwise the offset waits in the voice for Play.
  const float t = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, last) : 0.0f;
  if (v->source && SourceState(v->source) != AL_STOPPED)
    alSourcef(v->source, AL_SEC_OFFSET, t);
  else
    v->startOffset = t;
}

void OpenALBackend::Play(VoiceId id) {
  Voice* v = Get(id);
  if (!v) return;
  if (v->buffer == 0 || !Bind(*v)) return;  // no clip (or none OpenAL took): stays stopped
  // A paused source resumes where it was. A playing one starts over from the beginning, and a
  // stopped one starts from startOffset, which is used once and then cleared.
  const int state = SourceState(v->source);
  if (state == AL_PAUSED) {
    alSourcePlay(v->source);
    return;
  }
  if (state == AL_PLAYING) alSourceRewind(v->source);
  // A stopped source takes its offset when it starts.
  if (v->startOffset > 0.0f) alSourcef(v->source, AL_SEC_OFFSET, v->startOffset);
  v->startOffset = 0.0f;
  alSourcePlay(v->source);
}

void OpenALBackend::Pause(VoiceId id) {
  Voice* v = Get(id);
  if (v && v->source && SourceState(v->source) == AL_PLAYING) alSourcePause(v->source);
}

void OpenALBackend::Stop(VoiceId id) {
  if (Voice* v = Get(id)) Release(*v);
}

VoiceState OpenALBackend::State(VoiceId id) const {
  const Voice* v = Find(id);
  if (!v || !v->source) return VoiceState::Stopped;
  // A source can end by itself between two Updates, so a voice that still holds one may already be
  // stopped.
  switch (SourceState(v->source)) {
    case AL_PLAYING:
      return VoiceState::Playing;
    case AL_PAUSED:
      return VoiceState::Paused;
    default:
      return VoiceState::Stopped;
  }
}

float OpenALBackend::Position(VoiceId id) const {
  const Voice* v = Find(id);
  if (!v) return 0.0f;
  if (!v->source || SourceState(v->source) == AL_STOPPED) return v->startOffset;
  ALfloat seconds = 0.0f;
  alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// Acts on the context's listener, which scales every source, so no voice has to be touched.
void OpenALBackend::SetMasterGain(float gain) {
  Use();
  alListenerf(AL_GAIN, std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f);
}

void OpenALBackend::Update(float /*realDeltaSeconds*/) {
  // OpenAL advances on its own clock; a frame only hands the sources of ended voices back to the pool.
  Use();
  // A looping source does not stop by itself, and a paused one is not AL_STOPPED, so both keep
  // their sources.
  for (Voice& v : voices)
    if (v.used && v.source && SourceState(v.source) == AL_STOPPED) Release(v);
}

bool OpenALBackend::Render(int frames, float* out) {
  if (!loopback || frames <= 0 || !out) return false;
  Use();
  // Rendering is what moves a loopback device's time on: 480 frames at 48000 Hz advance it by 10
  // ms.
  al->render(al->device, out, frames);
  return true;
}

}  // namespace hl
