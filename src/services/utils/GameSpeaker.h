#pragma once
#include <optional>
#include <string>

namespace mj {

// One seat's voice: turns a clip name into the voice file of the seated player's sex and plays it
// as a sound effect. kFemale selects the woman's recordings; kMale, any other value and none the
// man's. Clips are fire-and-forget: a new one never stops one still sounding.
class GameSpeaker {
 public:
  std::optional<int> getSex() const { return sex_; }
  void setSex(std::optional<int> sex) { sex_ = sex; }

  // "voice/woman/w_<name>.<suffix>" or "voice/man/m_<name>.<suffix>", played through the audio
  // manager (silent while effects are off or when the file is missing).
  void speak(const std::string& name);
  // The tile's name; the clips that have two recordings take either at random, except that the
  // Guiyang game always takes the second.
  void speakCard(std::optional<int> gameType, int cardId);
  // A quick chat phrase, "common<id>"; nothing without an id.
  void speakCommon(std::optional<int> phraseId);

 private:
  std::optional<int> sex_;
};

}  // namespace mj
