// The background loops: a pentatonic tune over a four-chord round with bass and light percussion,
// its tail folded back onto its start so that the loop runs on without a seam.
#include <algorithm>
#include <cstdint>

#include "EffectRecipes.h"

namespace mjsound {

namespace {

struct Style {
  double bpm;
  int root;                       // MIDI note of the key
  int chords[4][3];               // offsets from the root, one chord per bar, played twice
  int melodyEvery;                // a tune note every this many eighths (1 or 2)
  bool kick;                      // a drum on every beat
  Wave lead;
  std::uint32_t seed;
};

constexpr int kBars = 8;
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

// A small deterministic walk over the pentatonic scale.
class TuneWalk {
 public:
  explicit TuneWalk(std::uint32_t seed) : state_(seed) {}
  int next() {
    state_ = state_ * 1103515245u + 12345u;
    const int move = static_cast<int>((state_ >> 16) % 5) - 2;
    degree_ = std::clamp(degree_ + move, 0, 9);
    return 12 * (degree_ / 5) + kPentatonic[degree_ % 5];
  }
  bool rest() { return ((state_ >> 20) & 7) == 0; }

 private:
  std::uint32_t state_;
  int degree_ = 4;
};

Pcm render(const Style& style) {
  const double beat = 60.0 / style.bpm;
  const double loop = kBars * 4 * beat;
  Pcm pcm(loop + 2);
  TuneWalk walk(style.seed);
  for (int bar = 0; bar < kBars; ++bar) {
    const int* chord = style.chords[bar % 4];
    const double start = bar * 4 * beat;
    // A soft pad held over the bar, and the bass on beats one and three.
    for (int i = 0; i < 3; ++i) {
      const double hz = noteHz(style.root + chord[i]);
      pcm.tone(start, 4 * beat, hz, hz, 0.07, Wave::Sine, 0);
    }
    for (int b : {0, 2}) {
      const double hz = noteHz(style.root - 12 + chord[0]);
      pcm.tone(start + b * beat, 1.8 * beat, hz, hz, 0.3, Wave::Triangle, beat);
    }
    for (int eighth = 0; eighth < 8; eighth += style.melodyEvery) {
      const int note = walk.next();
      if (walk.rest()) continue;
      const double hz = noteHz(style.root + 12 + note);
      pcm.tone(start + eighth * beat / 2, beat * style.melodyEvery * 0.5, hz, hz, 0.16, style.lead, beat / 2);
    }
    for (int b = 0; b < 4; ++b) {
      const double at = start + b * beat;
      pcm.noise(at + beat / 2, 0.05, 0.08, 7000, 0.015, style.seed + static_cast<std::uint32_t>(bar * 4 + b));
      if (style.kick) pcm.tone(at, 0.18, 120, 45, 0.4, Wave::Sine, 0.05);
    }
  }
  // Whatever rings past the end sounds again over the start.
  std::vector<float> samples = pcm.samples();
  const auto length = static_cast<std::size_t>(loop * Pcm::kRate);
  for (std::size_t i = length; i < samples.size(); ++i) samples[i - length] += samples[i];
  samples.resize(length);
  return Pcm::fromSamples(std::move(samples)).normalize(0.7);
}

// The hall: unhurried, in a bright major key.
Pcm hall() {
  return render({92, 60, {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}}, 2, false, Wave::Triangle, 11});
}

// The table: a lively round that stays under the tile sounds and the calls.
Pcm paiju() {
  return render({104, 62, {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}}, 2, false, Wave::Sine, 23});
}

// The arena: faster, with a drum on every beat.
Pcm jingji() {
  return render({128, 57, {{0, 3, 7}, {8, 12, 15}, {3, 7, 10}, {10, 14, 17}}, 1, true, Wave::Square, 37});
}

}  // namespace

const std::vector<Recipe>& musicRecipes() {
  static const std::vector<Recipe> recipes = {
      {"back_music/hall", hall},
      {"back_music/paiju", paiju},
      {"back_music/jingji", jingji},
  };
  return recipes;
}

}  // namespace mjsound
