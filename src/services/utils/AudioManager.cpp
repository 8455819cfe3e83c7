/*
 * Plays music and effects through the shared engine after checking the player's switches and
 * resolving file names. Music control rests on two fields, musicName_ for the current track and
 * isPlayMusic_ for whether it counts as started, and these decide between resuming and starting
 * over. Effects keep no state here beyond the listener; callers hold the handles.
 */
#include "services/utils/AudioManager.h"

#include <memory>

#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

std::unique_ptr<AudioManager>& instance() {
  static std::unique_ptr<AudioManager> manager;
  return manager;
}

pf::AudioEngine& engine() { return pf::AudioEngine::getInstance(); }

// The file's full path through the search paths, "" when there is none.
std::string resolve(const std::string& name) {
  return name.empty() ? std::string() : pf::FileUtils::getInstance().fullPathForFilename(name);
}

}  // namespace

AudioManager& AudioManager::getInstance() {
  // Built on first use, and again after a reset, so a reference kept across reset() dangles.
  if (!instance()) instance().reset(new AudioManager());
  return *instance();
}

void AudioManager::reset() { instance().reset(); }

AudioManager& gAudioMgr() { return AudioManager::getInstance(); }

AudioManager::AudioManager() {
  // Voice messages reach the speakers through the bridge's hooks.
  AppMiddleManager::setAudioHooks({[](const std::string& path) { gAudioMgr().playSpeechEffect(path); },
                                   [](const std::string& path) { gAudioMgr().playEffect(path); }});
}

// A stored value that does not compare equal to true counts as off.
bool AudioManager::isMusicOn() { return getValue(kBgMusicState) == true; }

bool AudioManager::isSoundOn() { return getValue(kSoundState) == true; }

void AudioManager::playBackgroundMusic(const std::optional<std::string>& name) {
  if (!name || name->empty()) {
    // Must run before musicName_ changes, because stopBackgroundMusic ignores a name that is not
    // the current one.
    stopBackgroundMusic(musicName_);
    isPlayMusic_ = false;
    musicName_ = name;
    return;
  }
  if (!isMusicOn()) {
    isPlayMusic_ = false;
    musicName_ = name;
    return;
  }
  if (musicName_ == name && isPlayMusic_) {
    // The same track: a paused one goes on where it stopped.
    engine().resumeMusic();
    return;
  }
  // stopBackgroundMusic clears isPlayMusic_, so the flag is set only after it.
  if (musicName_) stopBackgroundMusic(musicName_);
  isPlayMusic_ = true;
  if (const std::string path = resolve(*name); !path.empty()) engine().playMusic(path, true);
  musicName_ = name;
}

// Keeps musicName_, so a later resumeBackgroundMusic starts the same track from its beginning.
void AudioManager::stopBackgroundMusic(const std::optional<std::string>& name) {
  if (name && name != musicName_) return;
  engine().stopMusic();
  isPlayMusic_ = false;
}

// Leaves isPlayMusic_ set, which is how a later resume knows to continue instead of starting
// again.
void AudioManager::pauseBackgroundMusic(const std::optional<std::string>& name) {
  if (name && name != musicName_) return;
  engine().pauseMusic();
}

void AudioManager::resumeBackgroundMusic() {
  if (!musicName_ || musicName_->empty() || !isMusicOn()) return;
  if (isPlayMusic_) {
    engine().resumeMusic();
  } else if (const std::string path = resolve(*musicName_); !path.empty()) {
    engine().playMusic(path, true);
  }
}

std::optional<AudioManager::EffectHandle> AudioManager::playEffect(const std::string& name, bool loop) {
  if (!isSoundOn()) return std::nullopt;
  if (effectListener_) effectListener_(name);
  const std::string path = resolve(name);
  if (path.empty()) return std::nullopt;
  const EffectHandle handle = engine().playEffect(path, loop);
  // The engine's own "no effect" value becomes none, so a handle that is returned came from a
  // started effect.
  if (handle == pf::AudioEngine::kNoEffect) return std::nullopt;
  return handle;
}

void AudioManager::stopEffect(std::optional<EffectHandle> handle) {
  if (!handle) {
    print_app("AudioManager:stopEffect() - invalid handle");
    return;
  }
  engine().stopEffect(*handle);
}

void AudioManager::stopAllEffect() { engine().stopAllEffects(); }

std::optional<AudioManager::EffectHandle> AudioManager::playSpeechEffect(const std::string& path) {
  const std::string full = resolve(path);
  if (full.empty()) return std::nullopt;
  engine().setEffectsVolume(1);
  const EffectHandle handle = engine().playEffect(full, false);
  if (handle == pf::AudioEngine::kNoEffect) return std::nullopt;
  return handle;
}

void AudioManager::unloadEffect(const std::string& name) {
  // Effects are played by resolved path, so unloading has to give the engine that same path.
  if (const std::string path = resolve(name); !path.empty()) engine().unloadEffect(path);
}

}  // namespace mj
