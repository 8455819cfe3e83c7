/*
 * Holds the sample arithmetic behind all sounds: synthesis, mixing, levelling, trimming and
 * conversion to and from WAV bytes. tone and noise compute each sample as source times envelope
 * times gain and add it through at(), which lengthens the clip when needed. Sums may leave -1..1
 * while a clip is being built, so normalize belongs after the last layer, and toWav clamps what is
 * still outside. No state is shared between clips, and each noise call starts its own generator.
 */
#include "Pcm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mjsound {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAttack = 0.005;
constexpr double kRelease = 0.02;

// Phase is counted in cycles, not radians, and only its fraction matters. Square and saw are
// scaled down to 0.6 and 0.7, while sine and triangle reach the full 1.
double waveAt(Wave wave, double phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * cycle);
    case Wave::Square: return cycle < 0.5 ? 0.6 : -0.6;
    // Rises from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
    case Wave::Triangle: return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
    case Wave::Saw: return 0.7 * (2 * cycle - 1);
  }
  return 0;
}

// Attack, then the decay or a hold, and a short release at the end so that nothing clicks.
double envelope(double t, double length, double decay) {
  // Starts at zero and reaches full level after 5 ms, so even a wave that begins away from zero
  // enters without a jump.
  double level = std::min(1.0, t / kAttack);
  if (decay > 0) level *= std::exp(-t / decay);
  // The factor falls from 1 to 0 over the last 20 ms. In a sound of 20 ms or less it overlaps the
  // attack: at 5 ms into a 20 ms burst it is already 0.75.
  if (const double left = length - t; left < kRelease) level *= std::max(0.0, left / kRelease);
  return level;
}

// A small linear congruential generator: the same seed, the same noise on every machine.
class NoiseSource {
 public:
  // The multiplication wraps on purpose and spreads neighbouring seeds far apart.
  explicit NoiseSource(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the weak low 8 bits leaves 24, so the quotient lies in 0 to just under 2 and the
    // result in -1 to just under 1.
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  std::uint32_t state_;
};

void putLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Does not check bounds: the caller makes sure that at + bytes fits in the string. The cast to
// unsigned char keeps bytes above 127 from being sign-extended.
std::uint32_t getLe(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

}  // namespace

Pcm::Pcm(double seconds) : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f) {}

float& Pcm::at(std::size_t index) {
  // Writing past the end extends the clip and fills the gap with silence. The returned reference
  // is good only until the next call that grows the vector.
  if (index >= samples_.size()) samples_.resize(index + 1, 0.0f);
  return samples_[index];
}

Pcm& Pcm::tone(double at0, double length, double from, double to, double gain, Wave wave, double decay) {
  // Times must not be negative, since the result becomes an unsigned index.
  const auto start = static_cast<std::size_t>(std::lround(at0 * kRate));
  const auto count = static_cast<std::size_t>(std::lround(length * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double freq = from + (to - from) * (t / length);
    // Adding up the phase step by step keeps the wave continuous while the frequency glides;
    // computing it as freq * t would bend the pitch wrongly.
    phase += freq / kRate;
    at(start + i) += static_cast<float>(gain * envelope(t, length, decay) * waveAt(wave, phase));
  }
  return *this;
}

Pcm& Pcm::noise(double at0, double length, double gain, double cutoff, double decay, std::uint32_t seed) {
  const auto start = static_cast<std::size_t>(std::lround(at0 * kRate));
  const auto count = static_cast<std::size_t>(std::lround(length * kRate));
  // Smoothing factor of the one-pole filter. A cutoff of 900 Hz gives about 0.23 and 7000 Hz about
  // 0.86; a lower cutoff also makes the noise quieter.
  const double alpha = 1 - std::exp(-2 * kPi * cutoff / kRate);
  NoiseSource source(seed);
  double low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    low += alpha * (source.next() - low);
    const double t = static_cast<double>(i) / kRate;
    at(start + i) += static_cast<float>(gain * envelope(t, length, decay) * low);
  }
  return *this;
}

Pcm& Pcm::mix(const Pcm& other, double at0, double gain) {
  const auto start = static_cast<std::size_t>(std::lround(at0 * kRate));
  for (std::size_t i = 0; i < other.samples_.size(); ++i) at(start + i) += static_cast<float>(gain * other.samples_[i]);
  return *this;
}

Pcm& Pcm::normalize(double peak) {
  float top = 0;
  for (float s : samples_) top = std::max(top, std::fabs(s));
  // Returns early on an empty or silent clip, which would otherwise divide by zero.
  if (top <= 0) return *this;
  const float scale = static_cast<float>(peak / top);
  for (float& s : samples_) s *= scale;
  return *this;
}

Pcm& Pcm::trim(double floor, double pad) {
  const auto loud = [floor](float s) { return std::fabs(s) >= floor; };
  const auto first = std::find_if(samples_.begin(), samples_.end(), loud);
  // A clip with no sample reaching the floor is left whole, not emptied.
  if (first == samples_.end()) return *this;
  // base() of the reverse iterator points one past the last loud sample, which is the exclusive
  // end needed below.
  const auto last = std::find_if(samples_.rbegin(), samples_.rend(), loud).base();
  const auto keep = static_cast<std::ptrdiff_t>(pad * kRate);
  const auto from = std::max<std::ptrdiff_t>(0, (first - samples_.begin()) - keep);
  const auto to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples_.size()), (last - samples_.begin()) + keep);
  samples_ = std::vector<float>(samples_.begin() + from, samples_.begin() + to);
  return *this;
}

std::string Pcm::toWav() const {
  const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header minus 8, plus the data.
  putLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, 1, 2);  // mono
  putLe(out, kRate, 4);
  putLe(out, kRate * 2, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  out += "data";
  putLe(out, dataBytes, 4);
  for (float s : samples_) {
    // Clamping comes first because a value beyond the 16-bit range would not survive the cast. 1.0
    // becomes 32767 and -1.0 becomes -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    putLe(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

Pcm Pcm::fromWav(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
  bool shapeOk = false;
  // Walks the chunks by id and skips unknown ones. The data chunk counts only after a matching fmt
  // chunk, and without such a pair the result is an empty clip.
  for (std::size_t at0 = 12; at0 + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at0, 4);
    const std::uint32_t size = getLe(bytes, at0 + 4, 4);
    const std::size_t body = at0 + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      shapeOk = getLe(bytes, body, 2) == 1 && getLe(bytes, body + 2, 2) == 1 &&
                getLe(bytes, body + 4, 4) == static_cast<std::uint32_t>(kRate) && getLe(bytes, body + 14, 2) == 16;
    }
    if (id == "data" && shapeOk) {
      // A streamed file may give a size past its end; take what is there.
      const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
      std::vector<float> samples;
      // The test on i + 1 drops an odd byte left at the end.
      for (std::size_t i = body; i + 1 < end; i += 2) {
        samples.push_back(static_cast<float>(static_cast<std::int16_t>(getLe(bytes, i, 2))) / 32768.0f);
      }
      return fromSamples(std::move(samples));
    }
    // RIFF chunks are padded to an even length, and the pad byte is not part of the size.
    at0 = body + size + (size & 1);
  }
  return {};
}

}  // namespace mjsound
