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
// A device lost before it has played this much sound counts as failing; the tries to reopen a
// failing one are spaced so, and after so many in a row the game plays mute.
constexpr std::uint64_t kShortLifeMs = 2000;
constexpr std::uint64_t kRetryMs = 1000;
constexpr int kMostFailures = 3;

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
  if (device_.isOpen()) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  freeLoaded();
  device_.close();
}

void AudioEngine::freeLoaded() {
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (auto& [path, music] : musicFiles_) Mix_FreeMusic(music);
  chunks_.clear();
  musicFiles_.clear();
}

// The device for a call that needs it: opened on the first such call, reopened after a loss.
bool AudioEngine::open() {
  if (device_.isOpen()) {
    if (device_.isLost()) deviceLost("stopped");
    return device_.isOpen();
  }
  if (!tried_) return openFirst();
  if (reopenDue_ && !gaveUp_ && SDL_GetTicks64() >= retryAt_) return reopen();
  return false;
}

bool AudioEngine::openFirst() {
  tried_ = true;
  std::string error;
  if (!device_.open(kChannels, error)) {
    platformLog(LogLevel::Error, "audio unavailable, playing mute: " + error);
    return false;
  }
  afterOpen();
  return true;
}

// Sounds loaded for another format than the device's load again as they are played.
void AudioEngine::afterOpen() {
  if (loadedFor_ != device_.format()) freeLoaded();
  loadedFor_ = device_.format();
  channels_.assign(kChannels, ChannelUse{});
  Mix_VolumeMusic(mixVolume(musicVolume_));
  Mix_Volume(-1, mixVolume(effectsVolume_));
  // The mixer marks a paused channel with the tick of the pause, and a tick of 0 reads as not
  // paused: a pause in SDL's first millisecond would be lost, the sound playing on.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
}

void AudioEngine::deviceRemoved(std::uint32_t deviceId, bool capture) {
  // SDL stops a device before it tells of its removal; a notice about a device already reopened is old.
  if (device_.isNamedBy(deviceId, capture) && device_.isLost()) deviceLost("removed");
}

// SDL stopped the device: its channels and music would never end, and nothing would sound again.
void AudioEngine::deviceLost(const char* how) {
  // A device lost soon after it opened is failing, not merely unplugged once.
  const bool failing = device_.playedMs() < kShortLifeMs;
  if (!Mix_PlayingMusic()) music_ = MusicState{};  // it had come to its end
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  device_.close();
  channels_.clear();  // the closed mixer has no channels to ask about
  reopenDue_ = true;
  if (failing) {
    countFailure(std::string("lost again soon after opening (") + how + ")");
    if (gaveUp_) return;
  } else {
    failures_ = 0;
    retryAt_ = 0;
  }
  platformLog(LogLevel::Info, std::string("audio device lost (") + how + "): reopening it");
  if (SDL_GetTicks64() >= retryAt_) reopen();
}

// Counts a device that failed to open or was lost soon after: the first is reopened at once, the
// next after a pause, and after a few in a row the game stays mute.
void AudioEngine::countFailure(const std::string& why) {
  if (++failures_ < kMostFailures) {
    retryAt_ = failures_ > 1 ? SDL_GetTicks64() + kRetryMs : 0;
    return;
  }
  gaveUp_ = true;
  reopenDue_ = false;
  platformLog(LogLevel::Error, "audio device keeps failing, playing mute: " + why);
}

bool AudioEngine::reopen() {
  std::string error;
  if (!device_.open(kChannels, error)) {
    countFailure("not reopened: " + error);
    if (!gaveUp_) platformLog(LogLevel::Info, "audio device not reopened: " + error);
    return false;
  }
  reopenDue_ = false;
  afterOpen();
  replayMusic();
  return true;
}

// The music that was meant to play goes on, at its volume and pause state.
void AudioEngine::replayMusic() {
  if (music_.path.empty()) return;
  const MusicState wanted = music_;
  Mix_Music* music = musicFor(wanted.path);
  if (!music) return;
  // The reopened device mixes at once: a paused track must not sound for a buffer before it pauses.
  device_.lock();
  if (Mix_PlayMusic(music, wanted.loop ? -1 : 1) == 0 && wanted.paused) Mix_PauseMusic();
  device_.unlock();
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
  if (auto it = musicFiles_.find(full); it != musicFiles_.end()) return it->second;
  Mix_Music* music = loadOrPackagedCopy(full, [](const char* file) { return Mix_LoadMUS(file); });
  if (!music) {
    logOnce(path, "music not loaded");
    return nullptr;
  }
  musicFiles_[full] = music;
  return music;
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
  music_ = MusicState{path, loop, false};
  if (!open()) return;
  Mix_Music* music = musicFor(path);
  if (!music) return;
  Mix_PlayMusic(music, loop ? -1 : 1);
}

void AudioEngine::stopMusic(bool releaseData) {
  music_ = MusicState{};
  if (!device_.isOpen()) return;
  Mix_HaltMusic();
  if (!releaseData) return;
  for (auto& [p, music] : musicFiles_) Mix_FreeMusic(music);
  musicFiles_.clear();
}

void AudioEngine::pauseMusic() {
  music_.paused = true;
  if (device_.isOpen()) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
  music_.paused = false;
  if (device_.isOpen()) Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() { return device_.isOpen() && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void AudioEngine::preloadMusic(const std::string& path) {
  if (open()) musicFor(path);
}

void AudioEngine::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_.isOpen()) Mix_VolumeMusic(mixVolume(musicVolume_));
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
  if (!device_.isOpen()) return false;
  const auto it = chunks_.find(resolve(path));
  if (it == chunks_.end()) return false;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (Mix_Playing(ch) && !Mix_Paused(ch) && Mix_GetChunk(ch) == it->second) return true;
  }
  return false;
}

void AudioEngine::stopAllEffects() {
  if (device_.isOpen()) Mix_HaltChannel(-1);
}

void AudioEngine::pauseAllEffects() {
  if (device_.isOpen()) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
  if (device_.isOpen()) Mix_Resume(-1);
}

void AudioEngine::preloadEffect(const std::string& path) {
  if (open()) chunkFor(path);
}

void AudioEngine::unloadEffect(const std::string& path) {
  if (!device_.isOpen()) return;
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
  if (device_.isOpen()) Mix_Volume(-1, mixVolume(effectsVolume_));
}

}  // namespace pf
