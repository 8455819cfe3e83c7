#pragma once
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioEngine.h"

namespace testsupport {

// SDL's audio driver for one test, on a fresh audio engine, with the old settings given back
// however the test ends. The disk driver writes what the mixer makes to `file`; with a `delay` (ms)
// it waits that long for each 23 ms buffer, which makes a device that has stalled: the mixer
// stays behind every effect it is given.
class AudioDriverScope {
 public:
  explicit AudioDriverScope(const char* driver, const std::string& file = "", const std::string& delay = "") {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(value != nullptr, value ? value : "");
    }
    setenv("SDL_AUDIODRIVER", driver, 1);
    if (!file.empty()) setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    if (!delay.empty()) setenv("SDL_DISKAUDIODELAY", delay.c_str(), 1);
    pf::AudioEngine::reset();
  }
  ~AudioDriverScope() {
    pf::AudioEngine::reset();
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i].first) setenv(kNames[i], saved_[i].second.c_str(), 1);
      else unsetenv(kNames[i]);
    }
  }
  AudioDriverScope(const AudioDriverScope&) = delete;
  AudioDriverScope& operator=(const AudioDriverScope&) = delete;

 private:
  static constexpr const char* kNames[] = {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"};
  std::vector<std::pair<bool, std::string>> saved_;
};

}  // namespace testsupport
