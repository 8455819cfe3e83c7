#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

namespace pf {
namespace {

// SDL numbers its open devices from 1 and keeps at most 16 of them.
constexpr std::uint32_t kMostDevices = 16;

using DeviceStates = std::array<bool, kMostDevices + 1>;

// Which device ids are open (playing or paused) now.
DeviceStates openDevices() {
  DeviceStates states{};
  for (std::uint32_t id = 1; id <= kMostDevices; ++id) states[id] = SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED;
  return states;
}

}  // namespace

bool AudioDevice::open(int mixChannels, std::string& error) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // The mixer does not say which device it opened: it is the one that was not open before.
  const DeviceStates before = openDevices();
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const DeviceStates after = openDevices();
  id_ = 0;
  for (std::uint32_t id = 1; id <= kMostDevices && id_ == 0; ++id)
    if (after[id] && !before[id]) id_ = id;
  // A device that failed at its first write is stopped already and shows nowhere: it is the lowest
  // number that was free, the one SDL gives a new device, and its stopped state reads as lost.
  for (std::uint32_t id = 1; id <= kMostDevices && id_ == 0; ++id)
    if (!before[id]) id_ = id;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  Mix_AllocateChannels(mixChannels);
  Uint16 sampleFormat = 0;
  Mix_QuerySpec(&format_.frequency, &sampleFormat, &format_.channels);
  format_.sampleFormat = sampleFormat;
  mixedBytes_ = 0;
  Mix_SetPostMix([](void* device, Uint8*, int bytes) {
    static_cast<AudioDevice*>(device)->mixedBytes_ += static_cast<std::uint64_t>(bytes);
  }, this);
  open_ = true;
  return true;
}

void AudioDevice::close() {
  if (!open_) return;
  open_ = false;
  id_ = 0;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isLost() const { return open_ && id_ != 0 && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

bool AudioDevice::isNamedBy(std::uint32_t deviceId, bool capture) const {
  return open_ && !capture && id_ != 0 && deviceId == id_;
}

void AudioDevice::lock() const {
  if (open_ && id_ != 0) SDL_LockAudioDevice(id_);
}

void AudioDevice::unlock() const {
  if (open_ && id_ != 0) SDL_UnlockAudioDevice(id_);
}

std::uint64_t AudioDevice::playedMs() const {
  const std::uint64_t bytesPerSecond = static_cast<std::uint64_t>(format_.frequency) * format_.channels *
                                       (SDL_AUDIO_BITSIZE(format_.sampleFormat) / 8);
  return open_ && bytesPerSecond > 0 ? mixedBytes_ * 1000 / bytesPerSecond : 0;
}

}  // namespace pf
