/*
 * Builds each short effect and the start-up jingle in memory by layering tones, noise bursts and
 * bells on a clip. The helpers arpeggio, bell and knock add their layers to a clip passed by
 * reference, while each recipe owns its clip and returns a copy of it. Times are seconds from the
 * clip's start and a clip grows to fit its latest layer, so layers may be added in any order.
 * Every recipe ends by normalizing, so gains set only the balance between layers and the last
 * number sets the loudness. The table at the end pairs each recipe with its output stem, and
 * nothing is rendered until a caller runs the function.
 */
#include "EffectRecipes.h"

#include <cmath>

namespace mjsound {

namespace {

// Note number of the C above middle C. noteHz gives 440 * 2^(3/12), about 523.25 Hz, and the
// recipes write their chords as semitone offsets from it.
constexpr int C5 = 72;

// Notes rung one after another, each `step` seconds apart and left to ring for `ring` seconds.
Pcm& arpeggio(Pcm& pcm, double at, const std::vector<int>& notes, double step, double ring, double gain,
              Wave wave = Wave::Triangle) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double hz = noteHz(notes[i]);
    // The decay constant is a third of the ring, so a note has fallen to about 5% when its release
    // begins to matter. A ring longer than the step makes neighbouring notes overlap.
    pcm.tone(at + step * static_cast<double>(i), ring, hz, hz, gain, wave, ring / 3);
  }
  return pcm;
}

// A bell: a sine with two inharmonic partials, as coins and chimes ring.
Pcm& bell(Pcm& pcm, double at, double hz, double gain, double decay) {
  // The fundamental runs for five decay constants, down to under 1%, so its end is not heard. The
  // upper partials are quieter and die two and three times as fast, which leaves a plain sine in
  // the tail.
  pcm.tone(at, decay * 5, hz, hz, gain, Wave::Sine, decay);
  pcm.tone(at, decay * 3, hz * 2.76, hz * 2.76, gain * 0.4, Wave::Sine, decay / 2);
  pcm.tone(at, decay * 2, hz * 5.4, hz * 5.4, gain * 0.2, Wave::Sine, decay / 3);
  return pcm;
}

// A tile set down on the table: a short filtered knock over a falling body tone.
Pcm& knock(Pcm& pcm, double at, double gain, std::uint32_t seed) {
  // The seed picks the noise. Repeated knocks need different seeds, or they would carry identical
  // noise.
  pcm.noise(at, 0.08, gain, 2600, 0.012, seed);
  pcm.tone(at, 0.12, 520, 300, gain * 0.7, Wave::Triangle, 0.025);
  return pcm;
}

Pcm click() {
  Pcm pcm;
  // tone and noise return the clip itself, so layers can be chained. The noise lasts only 20 ms,
  // as long as the envelope's release, so it starts fading at once.
  pcm.tone(0, 0.06, 1500, 1100, 0.6, Wave::Square, 0.012).noise(0, 0.02, 0.3, 5000, 0.005, 1);
  return pcm.normalize(0.7);
}

Pcm choose() {
  Pcm pcm;
  pcm.tone(0, 0.09, 880, 1040, 0.6, Wave::Triangle, 0.025).noise(0, 0.03, 0.2, 4000, 0.008, 2);
  return pcm.normalize(0.6);
}

Pcm fapai() {
  Pcm pcm;
  // Four knocks 70 ms apart with gains 0.7, 0.6, 0.5 and 0.4 and seeds 10 to 13, so the run fades
  // and no two knocks are the same.
  for (int i = 0; i < 4; ++i) knock(pcm, 0.07 * i, 0.7 - 0.1 * i, 10 + static_cast<std::uint32_t>(i));
  return pcm.normalize(0.75);
}

Pcm dapai() {
  Pcm pcm;
  knock(pcm, 0, 1, 20);
  // A duller noise, cut at 900 Hz and starting 10 ms late, gives the knock a longer body than the
  // helper alone.
  pcm.noise(0.01, 0.12, 0.25, 900, 0.04, 21);
  return pcm.normalize(0.85);
}

Pcm clock() {
  Pcm pcm;
  pcm.tone(0, 0.05, 2200, 2200, 0.5, Wave::Square, 0.008).tone(0, 0.1, 1100, 1100, 0.4, Wave::Sine, 0.03);
  return pcm.normalize(0.7);
}

Pcm endPaiju() {
  Pcm pcm;
  // The notes fall by three semitones each time: 79, 76, 73.
  for (int i = 0; i < 3; ++i) bell(pcm, 0.22 * i, noteHz(C5 + 7 - 3 * i), 0.6, 0.25);
  return pcm.normalize(0.8);
}

Pcm getDrowgold() {
  Pcm pcm;
  // Coins falling one after another, each at its own pitch.
  const double times[] = {0, 0.07, 0.15, 0.21, 0.3, 0.36, 0.45, 0.52, 0.63, 0.71};
  // Both arrays hold ten entries and the loop below counts to ten, so a coin added to one needs
  // the other and the bound changed too. The uneven gaps and jumping pitches keep the coins from
  // sounding like a scale.
  const int notes[] = {96, 91, 94, 89, 93, 88, 95, 90, 92, 87};
  for (int i = 0; i < 10; ++i) bell(pcm, times[i], noteHz(notes[i]), 0.5 - 0.02 * i, 0.06);
  return pcm.normalize(0.8);
}

Pcm getGold() {
  Pcm pcm;
  // Notes 88, 92 and 96, rising four semitones every 90 ms.
  for (int i = 0; i < 3; ++i) bell(pcm, 0.09 * i, noteHz(88 + 4 * i), 0.6, 0.08);
  return pcm.normalize(0.8);
}

Pcm getGoodsHeavy() {
  Pcm pcm;
  pcm.tone(0, 0.6, 90, 40, 0.9, Wave::Sine, 0.18).noise(0, 0.25, 0.4, 600, 0.06, 30);
  arpeggio(pcm, 0.12, {C5, C5 + 4, C5 + 7, C5 + 12}, 0.06, 0.6, 0.35);
  // The arpeggio's notes start at 0.12, 0.18, 0.24 and 0.30 s, so a bell at 0.36 s lands as the
  // fifth step. Changing the step or the start means moving the bell.
  bell(pcm, 0.36, noteHz(C5 + 24), 0.25, 0.15);
  return pcm.normalize(0.85);
}

Pcm goodsFly() {
  Pcm pcm;
  // The noise swells and fades with the gliding tone because both have the same length.
  // matchSuccFlyGold starts from this clip, so a change here alters that sound too.
  pcm.noise(0, 0.45, 0.5, 2500, 0.2, 40).tone(0, 0.45, 500, 1700, 0.25, Wave::Sine, 0.25);
  return pcm.normalize(0.7);
}

Pcm jiangchang() {
  Pcm pcm;
  pcm.tone(0, 0.4, 700, 300, 0.5, Wave::Triangle, 0.3);
  // The notes begin 50 ms before the falling glide ends, which hides the join.
  arpeggio(pcm, 0.35, {C5 + 3, C5 - 2, C5 - 5}, 0.2, 0.5, 0.45);
  return pcm.normalize(0.8);
}

Pcm shengchang() {
  Pcm pcm;
  arpeggio(pcm, 0, {C5, C5 + 4, C5 + 7, C5 + 12}, 0.12, 0.5, 0.5, Wave::Square);
  // The last arpeggio note starts at 0.36 s and rings to 0.86 s, so the chord at 0.5 s enters over
  // it.
  for (int note : {C5 + 12, C5 + 16, C5 + 19}) pcm.tone(0.5, 0.7, noteHz(note), noteHz(note), 0.25, Wave::Triangle, 0.35);
  return pcm.normalize(0.85);
}

Pcm shengchang2() {
  Pcm pcm;
  pcm.tone(0, 0.35, 300, 900, 0.45, Wave::Triangle, 0.3);
  arpeggio(pcm, 0.3, {C5 + 2, C5 + 7, C5 + 14}, 0.12, 0.6, 0.5);
  return pcm.normalize(0.85);
}

Pcm matchSuccFlyGold() {
  // The copy arrives already normalized to a peak of 0.7, so the bell gain of 0.35 is relative to
  // that level. The sum is normalized again below.
  Pcm pcm = goodsFly();
  for (int i = 0; i < 5; ++i) bell(pcm, 0.3 + 0.06 * i, noteHz(90 + 2 * i), 0.35, 0.07);
  return pcm.normalize(0.8);
}

Pcm pWin() {
  Pcm pcm;
  arpeggio(pcm, 0, {C5 - 5, C5, C5 + 4, C5 + 7}, 0.11, 0.4, 0.5, Wave::Square);
  // The chord comes in at 0.48 s, about one step after the last arpeggio note at 0.33 s, and the
  // bell is struck at the same moment. All three times belong together.
  for (int note : {C5, C5 + 4, C5 + 7, C5 + 12}) pcm.tone(0.48, 1.1, noteHz(note), noteHz(note), 0.22, Wave::Triangle, 0.5);
  bell(pcm, 0.48, noteHz(C5 + 24), 0.25, 0.2);
  return pcm.normalize(0.85);
}

Pcm pLose() {
  Pcm pcm;
  arpeggio(pcm, 0, {C5 + 7, C5 + 3, C5, C5 - 5}, 0.22, 0.6, 0.5, Wave::Triangle);
  // The low tone sinks one semitone, from note 60 to 59, and starts while the last arpeggio note
  // is still ringing.
  pcm.tone(0.9, 0.7, noteHz(C5 - 12), noteHz(C5 - 13), 0.35, Wave::Sine, 0.35);
  return pcm.normalize(0.8);
}

Pcm pDraw() {
  Pcm pcm;
  // The same note twice, then five semitones down to 440 Hz. With a ring of 0.5 s and a step of
  // 0.25 s, each note overlaps the one before.
  arpeggio(pcm, 0, {C5 + 2, C5 + 2, C5 - 3}, 0.25, 0.5, 0.5, Wave::Triangle);
  return pcm.normalize(0.75);
}

// A sonar ping that has died away before the clip ends, so that the loop never clicks.
Pcm search() {
  // The length is set up front because the tones end at 0.9 and 1.1 s. Without it the clip would
  // stop at 1.1 s and lose the silent gap before the next round.
  Pcm pcm(1.2);
  pcm.tone(0, 0.9, 1320, 1250, 0.6, Wave::Sine, 0.18).tone(0.6, 0.5, 990, 960, 0.3, Wave::Sine, 0.1);
  return pcm.normalize(0.6);
}

Pcm searchPhoto() {
  Pcm pcm;
  pcm.noise(0, 0.05, 0.8, 6000, 0.01, 50).noise(0.09, 0.07, 0.6, 3500, 0.015, 51);
  pcm.tone(0.09, 0.06, 600, 400, 0.3, Wave::Square, 0.01);
  return pcm.normalize(0.75);
}

Pcm showRedenvelope() {
  Pcm pcm;
  pcm.tone(0, 0.5, 600, 1500, 0.3, Wave::Sine, 0.3);
  // i % 3 climbs in steps of five semitones and i / 3 lifts the second half by an octave: 84, 89,
  // 94, then 96, 101, 106.
  for (int i = 0; i < 6; ++i) bell(pcm, 0.1 + 0.08 * i, noteHz(84 + (i % 3) * 5 + (i / 3) * 12), 0.3, 0.08);
  return pcm.normalize(0.8);
}

Pcm signKiss() {
  Pcm pcm;
  pcm.noise(0, 0.09, 0.7, 1800, 0.03, 60).tone(0.02, 0.12, 900, 1400, 0.4, Wave::Sine, 0.05);
  bell(pcm, 0.15, noteHz(96), 0.35, 0.08);
  bell(pcm, 0.23, noteHz(100), 0.3, 0.08);
  return pcm.normalize(0.8);
}

Pcm useCase() {
  Pcm pcm;
  pcm.noise(0, 0.04, 0.7, 4000, 0.01, 70).tone(0, 0.06, 800, 600, 0.4, Wave::Square, 0.015);
  arpeggio(pcm, 0.12, {C5 + 7, C5 + 12, C5 + 16, C5 + 19}, 0.05, 0.5, 0.35, Wave::Sine);
  return pcm.normalize(0.8);
}

Pcm useEquip() {
  Pcm pcm;
  pcm.noise(0, 0.03, 0.5, 6000, 0.008, 80);
  pcm.tone(0, 0.35, 1870, 1870, 0.4, Wave::Sine, 0.08).tone(0, 0.3, 2640, 2640, 0.3, Wave::Sine, 0.06);
  pcm.tone(0.1, 0.35, 1400, 1400, 0.3, Wave::Sine, 0.08);
  return pcm.normalize(0.75);
}

Pcm vipLevelup() {
  Pcm pcm;
  arpeggio(pcm, 0, {C5, C5 + 4, C5 + 7, C5 + 12, C5 + 16}, 0.1, 0.45, 0.45, Wave::Square);
  // This chord lasts from 0.55 to 0.85 s, exactly until the final chord and the bells begin.
  // Moving one of these times opens a gap or blurs the change of harmony.
  for (int note : {C5 + 5, C5 + 9, C5 + 12}) pcm.tone(0.55, 0.3, noteHz(note), noteHz(note), 0.25, Wave::Triangle, 0.2);
  for (int note : {C5 + 7, C5 + 12, C5 + 16, C5 + 19}) pcm.tone(0.85, 1.1, noteHz(note), noteHz(note), 0.22, Wave::Triangle, 0.5);
  for (int i = 0; i < 5; ++i) bell(pcm, 0.85 + 0.07 * i, noteHz(96 + 2 * i), 0.2, 0.1);
  return pcm.normalize(0.85);
}

// The start-up jingle: a magpie's two calls over a bright chord.
Pcm queyue() {
  Pcm pcm;
  for (int i = 0; i < 3; ++i) pcm.tone(0.09 * i, 0.07, 2400, 3100, 0.35, Wave::Sine, 0.03);
  for (int i = 0; i < 2; ++i) pcm.tone(0.45 + 0.1 * i, 0.08, 2600, 3300, 0.3, Wave::Sine, 0.03);
  arpeggio(pcm, 0.2, {C5 + 7, C5 + 12, C5 + 16, C5 + 19}, 0.08, 1.0, 0.3, Wave::Triangle);
  return pcm.normalize(0.8);
}

}  // namespace

// Equal temperament: twelve notes double the frequency. Note 69 gives 440 Hz and note 81 gives 880
// Hz.
double noteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The table is built on the first call and the same reference is returned afterwards. A stem is a
// path without suffix, used for both the Ogg and the MP3 file, so each must be unique.
const std::vector<Recipe>& effectRecipes() {
  static const std::vector<Recipe> recipes = {
      {"sound/click", click},
      {"sound/choose", choose},
      {"sound/fapai", fapai},
      {"sound/dapai", dapai},
      {"sound/clock", clock},
      {"sound/end_paiju", endPaiju},
      {"sound/get_drowgold", getDrowgold},
      {"sound/get_gold", getGold},
      {"sound/get_goods_heavy", getGoodsHeavy},
      {"sound/goods_fly", goodsFly},
      {"sound/jiangchang", jiangchang},
      {"sound/shengchang", shengchang},
      {"sound/shengchang2", shengchang2},
      {"sound/match_succ_fly_gold_1", matchSuccFlyGold},
      {"sound/p_win", pWin},
      {"sound/p_lose", pLose},
      {"sound/p_draw", pDraw},
      {"sound/search", search},
      {"sound/search_photo", searchPhoto},
      {"sound/show_redenvelope", showRedenvelope},
      {"sound/sign_kiss", signKiss},
      {"sound/use_case", useCase},
      {"sound/use_equip", useEquip},
      {"sound/vip_levelup", vipLevelup},
      {"back_music/queyue", queyue},
  };
  return recipes;
}

}  // namespace mjsound
