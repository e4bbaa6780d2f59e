#pragma once
// The sound output of a windowed run: the machine's sound device when there is one, otherwise silence
// (a machine with no sound card runs silent, without an error).
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace hl {

// `verbose` lets the sound libraries' own account of probing the devices through to stderr.
std::unique_ptr<AudioBackend> MakeSoundOutput(bool verbose);

}  // namespace hl
