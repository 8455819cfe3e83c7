/*
 * Turns words into a clip by having espeak-ng write a WAV file into the scratch folder, then
 * reading it back for trimming and levelling.
 */
#include "SpeechVoice.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "SoundEncoder.h"

namespace mjsound {

Pcm SpeechVoice::say(const std::string& words, const std::filesystem::path& scratch, bool faster) const {
  // The name is fixed, so calls that run at the same time need separate scratch folders.
  const auto wav = scratch / "speech.wav";
  // The woman's 165 becomes 205 here, and her pitch rises from 72 to 78.
  const int speed = faster ? speed_ + 40 : speed_;
  const int pitch = faster ? pitch_ + 6 : pitch_;
  runCommand("espeak-ng -v cmn+" + variant_ + " -p " + std::to_string(pitch) + " -s " + std::to_string(speed) +
             " -w " + shellQuote(wav.string()) + " " + shellQuote(words));
  std::ifstream in(wav, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Pcm pcm = Pcm::fromWav(bytes);
  if (pcm.samples().empty()) throw std::runtime_error("espeak-ng gave no speech for " + words);
  pcm.trim(0.01, 0.04);
  pcm.normalize(0.9);
  return pcm;
}

}  // namespace mjsound
