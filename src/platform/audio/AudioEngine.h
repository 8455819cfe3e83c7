#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace pf {

// Background music (one track) and sound effects through the mixer. When the machine has no audio
// device, the engine says so once in the log and every call does nothing, so the game plays mute.
// When the device is lost while the game runs, the engine reopens it (one log line) and carries on
// with the music that was playing; a device that keeps failing at once leaves the game mute.
class AudioEngine {
 public:
  using EffectHandle = std::uint32_t;  // 0 = no effect
  static constexpr EffectHandle kNoEffect = 0;

  static AudioEngine& getInstance();
  // Closes the device and forgets every sound (tests start clean).
  static void reset();

  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Whether a device is open; opening is tried on the first call that needs it.
  bool isAvailable();
  // SDL's notice that an audio device is gone: the mixer's own is reopened at once.
  void deviceRemoved(std::uint32_t deviceId, bool capture);

  // Paths are resolved through the search paths. A file that does not load is logged once.
  void playMusic(const std::string& path, bool loop = true);
  void stopMusic(bool releaseData = false);
  void pauseMusic();
  void resumeMusic();
  bool isMusicPlaying();
  void preloadMusic(const std::string& path);
  void setMusicVolume(float volume);  // 0-1
  float getMusicVolume() const { return musicVolume_; }

  // A new effect takes a free channel, else the channel of the oldest effect that does not loop.
  EffectHandle playEffect(const std::string& path, bool loop = false);
  void stopEffect(EffectHandle handle);
  void pauseEffect(EffectHandle handle);
  void resumeEffect(EffectHandle handle);
  bool isEffectPlaying(EffectHandle handle);
  // Whether a channel sounds the file now (not paused).
  bool isFilePlaying(const std::string& path);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);
  void setEffectsVolume(float volume);  // 0-1
  float getEffectsVolume() const { return effectsVolume_; }

 private:
  AudioEngine() = default;
  bool open();
  bool openFirst();
  bool reopen();
  void afterOpen();
  void replayMusic();
  void deviceLost(const char* how);
  void countFailure(const std::string& why);
  void freeLoaded();
  std::string resolve(const std::string& path) const;
  Mix_Chunk* chunkFor(const std::string& path);
  _Mix_Music* musicFor(const std::string& path);
  int channelOf(EffectHandle handle) const;
  int channelForNewEffect();
  void logOnce(const std::string& path, const std::string& what);

  AudioDevice device_;
  bool tried_ = false;
  // After a loss: the device is to be reopened, from retryAt_ (SDL ticks) on, unless it failed
  // too often in a row.
  bool reopenDue_ = false;
  bool gaveUp_ = false;
  int failures_ = 0;
  std::uint64_t retryAt_ = 0;
  std::optional<AudioDevice::Format> loadedFor_;  // the format the loaded sounds were made for
  struct MusicState {
    std::string path;  // "" when no music is meant to play
    bool loop = true;
    bool paused = false;
  };
  MusicState music_;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, _Mix_Music*> musicFiles_;
  struct ChannelUse {
    EffectHandle handle = kNoEffect;  // the effect last started on the channel
    bool loop = false;
  };
  std::vector<ChannelUse> channels_;
  bool toldChannelsFull_ = false;
  EffectHandle nextHandle_ = 1;
  std::map<std::string, bool> logged_;
};

}  // namespace pf
