#include "app/SoundOutput.h"

#include "platform/audio/SilentAudioBackend.h"

namespace hl {

// The device backend is not in the engine yet; until it is, windowed runs are silent too.
std::unique_ptr<AudioBackend> MakeSoundOutput() { return std::make_unique<SilentAudioBackend>(); }

}  // namespace hl
