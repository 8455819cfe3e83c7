#pragma once
#include <string>

#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/audio/AudioEngine.h"

namespace testsupport {

// Effects played from ".wav" files with the sound switch on, for the life of the scope; the audio
// file suffix and a fresh audio engine are given back however the test ends.
class WavSoundScope {
 public:
  WavSoundScope() : suffix_(mj::kAudioFileSuffix) {
    mj::kAudioFileSuffix = "wav";
    pf::AudioEngine::reset();
    mj::AudioManager::reset();
    mj::setValue(mj::kSoundState, true);
  }
  ~WavSoundScope() {
    pf::AudioEngine::getInstance().stopAllEffects();
    mj::kAudioFileSuffix = suffix_;
    pf::AudioEngine::reset();
    mj::AudioManager::reset();
  }
  WavSoundScope(const WavSoundScope&) = delete;
  WavSoundScope& operator=(const WavSoundScope&) = delete;

 private:
  std::string suffix_;
};

}  // namespace testsupport
