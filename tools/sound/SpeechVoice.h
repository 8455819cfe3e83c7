#pragma once
#include <filesystem>
#include <string>

#include "Pcm.h"

namespace mjsound {

// One speaker of the table calls: the Mandarin voice of espeak-ng with a variant, pitch and speed
// that set the woman's and the man's voices apart.
class SpeechVoice {
 public:
  SpeechVoice(std::string variant, int pitch, int speed) : variant_(std::move(variant)), pitch_(pitch), speed_(speed) {}

  static SpeechVoice woman() { return {"f2", 72, 165}; }
  static SpeechVoice man() { return {"m3", 38, 160}; }

  // The words spoken into a trimmed, levelled clip; `faster` speeds the alternative recordings up.
  // Throws std::runtime_error when espeak-ng is missing or fails.
  Pcm say(const std::string& words, const std::filesystem::path& scratch, bool faster = false) const;

 private:
  std::string variant_;
  int pitch_;
  int speed_;
};

}  // namespace mjsound
