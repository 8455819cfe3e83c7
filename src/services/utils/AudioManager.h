#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/audio/AudioEngine.h"

namespace mj {

// The client's one way to sound: one looping background track and short effects, both honouring
// the player's two switches in the local data (music kBgMusicState, effects kSoundState), read on
// every call; recorded speech plays whatever the effects switch says. Names are resolved through
// the search paths; a missing file sounds nothing.
class AudioManager {
 public:
  using EffectHandle = pf::AudioEngine::EffectHandle;

  static AudioManager& getInstance();
  // Forgets the current track (tests start clean).
  static void reset();

  const std::optional<std::string>& getMusicName() const { return musicName_; }
  void setMusicName(std::optional<std::string> name) { musicName_ = std::move(name); }
  bool getIsPlayMusic() const { return isPlayMusic_; }
  void setIsPlayMusic(bool playing) { isPlayMusic_ = playing; }

  // Plays the track, or resumes it when it is the current one and marked playing; with music
  // switched off it only becomes the current track, which a later resume starts.
  void playBackgroundMusic(const std::optional<std::string>& name);
  // Both act only on the current track (or whatever plays, without a name).
  void stopBackgroundMusic(const std::optional<std::string>& name = std::nullopt);
  void pauseBackgroundMusic(const std::optional<std::string>& name = std::nullopt);
  // With music on: resumes the current track when it is marked playing, else starts it.
  void resumeBackgroundMusic();

  std::optional<EffectHandle> playEffect(const std::string& name, bool loop = false);
  // Hears the name of every effect asked for while effects are on, found or not (for tests and tools).
  void setEffectListener(std::function<void(const std::string& name)> listener) { effectListener_ = std::move(listener); }
  void stopEffect(std::optional<EffectHandle> handle);
  void stopAllEffect();
  // Plays a recorded voice clip once at full volume, whatever the effects switch.
  std::optional<EffectHandle> playSpeechEffect(const std::string& path);
  void unloadEffect(const std::string& name);

 private:
  AudioManager();
  static bool isMusicOn();
  static bool isSoundOn();

  std::optional<std::string> musicName_;
  bool isPlayMusic_ = false;
  std::function<void(const std::string& name)> effectListener_;
};

// gAudioMgr.
AudioManager& gAudioMgr();

}  // namespace mj
