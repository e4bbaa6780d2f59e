#include "app/SoundOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/audio/OpenALBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Debug.h"

namespace hl {
namespace {

// ALSA and OpenAL print every sound card they look for and do not find straight to stderr, a screenful on a
// machine that simply has none. Their probing is kept off the terminal unless the run is verbose.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    if (sink >= 0) close(sink);
  }
  ~QuietStderr() {
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved = -1;
};

std::unique_ptr<OpenALBackend> OpenSoundDevice(bool verbose) {
  if (verbose) return OpenALBackend::TryCreate();
  QuietStderr quiet;
  return OpenALBackend::TryCreate();
}

}  // namespace

// No sound device is no error: the game plays silent (the backend notes it at Info level).
std::unique_ptr<AudioBackend> MakeSoundOutput(bool verbose) {
  if (auto device = OpenSoundDevice(verbose)) {
    Debug::Log("audio: playing through the sound device");
    return device;
  }
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace hl
