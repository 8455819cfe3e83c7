#pragma once
#include <atomic>
#include <cstdint>
#include <string>

namespace pf {

// The mixer's output device. SDL stops a device it has lost (a write that failed, a device
// unplugged, a sound server gone) without a word to the mixer, whose channels then never end; this
// class knows which device is the mixer's, so that the loss can be seen and the device reopened.
class AudioDevice {
 public:
  // The mixer's output format. Sounds are converted to it as they load, so a device reopened in
  // another format needs its sounds loaded again.
  struct Format {
    int frequency = 0;
    std::uint16_t sampleFormat = 0;
    int channels = 0;
    bool operator==(const Format&) const = default;
  };

  AudioDevice() = default;
  ~AudioDevice() { close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Starts SDL's audio and opens the mixer with `mixChannels` channels; false with the reason.
  bool open(int mixChannels, std::string& error);
  void close();
  bool isOpen() const { return open_; }
  Format format() const { return format_; }
  // Whether SDL has stopped the open device.
  bool isLost() const;
  // Whether a removal notice (device id, capture or output) names this device.
  bool isNamedBy(std::uint32_t deviceId, bool capture) const;
  // Milliseconds of sound the device has mixed since it was opened. A device that fails as it
  // starts has mixed next to nothing however long a loaded machine took to notice.
  std::uint64_t playedMs() const;
  // Holds the mixing thread off (it may be held again from the same thread) while calls that must
  // be heard as one are made: a track started and paused is never heard in between.
  void lock() const;
  void unlock() const;

 private:
  bool open_ = false;
  std::uint32_t id_ = 0;  // 0 while the mixer's device is not known
  Format format_;
  // Written by the mixing thread.
  std::atomic<std::uint64_t> mixedBytes_{0};
};

}  // namespace pf
