#pragma once
// The sound output of a windowed run: the machine's sound device when there is one, otherwise silence
// (a machine with no sound card runs silent, without an error).
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace hl {

std::unique_ptr<AudioBackend> MakeSoundOutput();

}  // namespace hl
