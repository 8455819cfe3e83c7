#include "platform/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UpdateFolder.h"

namespace pf {
namespace {

constexpr int kChannels = 32;

std::unique_ptr<AudioEngine>& instance() {
  static std::unique_ptr<AudioEngine> engine;
  return engine;
}

int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// A hot update's sound that does not load must not hide the package's good one of that name.
template <class Load>
auto loadOrPackagedCopy(const std::string& full, Load load) {
  auto* loaded = full.empty() ? nullptr : load(full.c_str());
  if (loaded || full.empty()) return loaded;
  const std::string packaged = UpdateFolder::fallbackForUndecodable(full);
  return packaged.empty() ? loaded : load(packaged.c_str());
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
  if (!instance()) instance().reset(new AudioEngine());
  return *instance();
}

void AudioEngine::reset() { instance().reset(); }

AudioEngine::~AudioEngine() {
  if (!available_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (auto& [path, music] : music_) Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioEngine::open() {
  if (tried_) return available_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platformLog(LogLevel::Error, std::string("audio unavailable, playing mute: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    platformLog(LogLevel::Error, std::string("audio unavailable, playing mute: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  channels_.assign(kChannels, ChannelUse{});
  available_ = true;
  Mix_VolumeMusic(mixVolume(musicVolume_));
  Mix_Volume(-1, mixVolume(effectsVolume_));
  return true;
}

bool AudioEngine::isAvailable() { return open(); }

// Along the search paths, quietly: a missing sound is logged once by the caller.
std::string AudioEngine::resolve(const std::string& path) const {
  auto& files = FileUtils::getInstance();
  return !path.empty() && files.isFileExist(path) ? files.fullPathForFilename(path) : std::string();
}

void AudioEngine::logOnce(const std::string& path, const std::string& what) {
  if (logged_[path]) return;
  logged_[path] = true;
  platformLog(LogLevel::Error, what + ": " + path);
}

Mix_Chunk* AudioEngine::chunkFor(const std::string& path) {
  const std::string full = resolve(path);
  if (auto it = chunks_.find(full); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = loadOrPackagedCopy(full, [](const char* file) { return Mix_LoadWAV(file); });
  if (!chunk) {
    logOnce(path, "sound not loaded");
    return nullptr;
  }
  chunks_[full] = chunk;
  return chunk;
}

_Mix_Music* AudioEngine::musicFor(const std::string& path) {
  const std::string full = resolve(path);
  if (auto it = music_.find(full); it != music_.end()) return it->second;
  Mix_Music* music = loadOrPackagedCopy(full, [](const char* file) { return Mix_LoadMUS(file); });
  if (!music) {
    logOnce(path, "music not loaded");
    return nullptr;
  }
  music_[full] = music;
  return music;
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
  if (!open()) return;
  Mix_Music* music = musicFor(path);
  if (!music) return;
  Mix_PlayMusic(music, loop ? -1 : 1);
}

void AudioEngine::stopMusic(bool releaseData) {
  if (!available_) return;
  Mix_HaltMusic();
  if (!releaseData) return;
  for (auto& [p, music] : music_) Mix_FreeMusic(music);
  music_.clear();
}

void AudioEngine::pauseMusic() {
  if (available_) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
  if (available_) Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() { return available_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void AudioEngine::preloadMusic(const std::string& path) {
  if (open()) musicFor(path);
}

void AudioEngine::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (available_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

AudioEngine::EffectHandle AudioEngine::playEffect(const std::string& path, bool loop) {
  if (!open()) return kNoEffect;
  Mix_Chunk* chunk = chunkFor(path);
  if (!chunk) return kNoEffect;
  const int channel = channelForNewEffect();
  if (channel < 0) return kNoEffect;
  Mix_Volume(channel, mixVolume(effectsVolume_));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return kNoEffect;
  const EffectHandle handle = nextHandle_++;
  channels_[channel] = {handle, loop};
  return handle;
}

// A free channel, else the one of the oldest effect that does not loop. When the mixer falls
// behind (its device stalls, or sounds come faster than they end) every channel still holds an
// effect nobody has heard yet; without making way, each later effect would be dropped for as long
// as that lasts, and the newest sound is the one the player is waiting for.
int AudioEngine::channelForNewEffect() {
  int oldest = -1;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (!Mix_Playing(ch)) return ch;
    if (!channels_[ch].loop && (oldest < 0 || channels_[ch].handle < channels_[oldest].handle)) oldest = ch;
  }
  if (!toldChannelsFull_) {
    toldChannelsFull_ = true;
    platformLog(LogLevel::Info, "all " + std::to_string(channels_.size()) +
                                    " sound channels busy: the oldest effect makes way for each new one");
  }
  return oldest;
}

// The channel still playing the effect, or -1 once it ended or another effect took the channel.
int AudioEngine::channelOf(EffectHandle handle) const {
  if (handle == kNoEffect) return -1;
  const auto it =
      std::find_if(channels_.begin(), channels_.end(), [handle](const ChannelUse& use) { return use.handle == handle; });
  if (it == channels_.end()) return -1;
  const int channel = static_cast<int>(it - channels_.begin());
  return Mix_Playing(channel) ? channel : -1;
}

void AudioEngine::stopEffect(EffectHandle handle) {
  if (const int ch = channelOf(handle); ch >= 0) Mix_HaltChannel(ch);
}

void AudioEngine::pauseEffect(EffectHandle handle) {
  if (const int ch = channelOf(handle); ch >= 0) Mix_Pause(ch);
}

void AudioEngine::resumeEffect(EffectHandle handle) {
  if (const int ch = channelOf(handle); ch >= 0) Mix_Resume(ch);
}

bool AudioEngine::isEffectPlaying(EffectHandle handle) {
  const int ch = channelOf(handle);
  return ch >= 0 && !Mix_Paused(ch);
}

bool AudioEngine::isFilePlaying(const std::string& path) {
  if (!available_) return false;
  const auto it = chunks_.find(resolve(path));
  if (it == chunks_.end()) return false;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (Mix_Playing(ch) && !Mix_Paused(ch) && Mix_GetChunk(ch) == it->second) return true;
  }
  return false;
}

void AudioEngine::stopAllEffects() {
  if (available_) Mix_HaltChannel(-1);
}

void AudioEngine::pauseAllEffects() {
  if (available_) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
  if (available_) Mix_Resume(-1);
}

void AudioEngine::preloadEffect(const std::string& path) {
  if (open()) chunkFor(path);
}

void AudioEngine::unloadEffect(const std::string& path) {
  if (!available_) return;
  const auto it = chunks_.find(resolve(path));
  if (it == chunks_.end()) return;
  // A chunk may not be freed while a channel still plays it.
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
  Mix_FreeChunk(it->second);
  chunks_.erase(it);
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (available_) Mix_Volume(-1, mixVolume(effectsVolume_));
}

}  // namespace pf
