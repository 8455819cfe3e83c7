#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace pf {

// Background music (one track) and sound effects through the mixer. When the machine has no audio
// device, the engine says so once in the log and every call does nothing, so the game plays mute.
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
  std::string resolve(const std::string& path) const;
  Mix_Chunk* chunkFor(const std::string& path);
  _Mix_Music* musicFor(const std::string& path);
  int channelOf(EffectHandle handle) const;
  int channelForNewEffect();
  void logOnce(const std::string& path, const std::string& what);

  bool tried_ = false;
  bool available_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, _Mix_Music*> music_;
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
