#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mjsound {

// The shape of a synthesised tone.
enum class Wave { Sine, Square, Triangle, Saw };

// A mono clip of float samples in -1..1 at one fixed rate, built by adding tones and noise at
// offsets. Noise comes from a seeded generator, so the same recipe always gives the same samples.
class Pcm {
 public:
  static constexpr int kRate = 22050;

  Pcm() = default;
  explicit Pcm(double seconds);
  static Pcm fromSamples(std::vector<float> samples) {
    Pcm pcm;
    pcm.samples_ = std::move(samples);
    return pcm;
  }

  double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
  const std::vector<float>& samples() const { return samples_; }

  // A tone from `at` for `length` seconds, gliding from `from` to `to` Hz, with a 5 ms attack and an
  // exponential decay whose time constant is `decay` seconds (0: held to the end, then released).
  Pcm& tone(double at, double length, double from, double to, double gain, Wave wave = Wave::Sine,
            double decay = 0);
  // White noise shaped like `tone`, through a one-pole low-pass at `cutoff` Hz.
  Pcm& noise(double at, double length, double gain, double cutoff, double decay, std::uint32_t seed);
  // Another clip added in from `at` seconds, scaled by `gain`.
  Pcm& mix(const Pcm& other, double at, double gain = 1);
  // Scales to the given peak; a silent clip stays silent.
  Pcm& normalize(double peak);
  // Cuts leading and trailing samples quieter than `floor`, keeping `pad` seconds of each.
  Pcm& trim(double floor, double pad);

  // 16-bit little-endian PCM with its RIFF header.
  std::string toWav() const;
  // Reads a 16-bit mono PCM RIFF file at kRate; empty on any other format.
  static Pcm fromWav(const std::string& bytes);

 private:
  float& at(std::size_t index);

  std::vector<float> samples_;
};

}  // namespace mjsound
