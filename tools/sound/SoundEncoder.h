#pragma once
#include <filesystem>
#include <string>

#include "Pcm.h"

namespace mjsound {

// Writes a clip under each audio suffix the platforms name: Ogg Vorbis (oggenc) as "<stem>.ogg"
// below "<resRoot>/audio/ogg/", MP3 (lame) as "<stem>.mp3" below "<resRoot>/audio/mp3/". Both
// encoders are run with fixed settings (the Ogg stream serial comes from the stem), so the same
// samples give the same bytes.
class SoundEncoder {
 public:
  enum class Kind { Effect, Speech, Music };

  explicit SoundEncoder(std::filesystem::path resRoot);
  ~SoundEncoder();
  SoundEncoder(const SoundEncoder&) = delete;
  SoundEncoder& operator=(const SoundEncoder&) = delete;

  // Throws std::runtime_error when an encoder is missing or fails.
  void write(const std::string& stem, const Pcm& pcm, Kind kind);
  // Both encoded files of the stem are there already.
  bool has(const std::string& stem) const;
  // A scratch folder of this run, removed with the encoder.
  const std::filesystem::path& scratch() const { return scratch_; }
  int written() const { return written_; }

 private:
  std::filesystem::path target(const std::string& stem, const char* suffix) const;

  std::filesystem::path resRoot_;
  std::filesystem::path scratch_;
  int written_ = 0;
};

// Runs a shell command; throws std::runtime_error naming it when it fails.
void runCommand(const std::string& command);
// Quotes one argument for the shell.
std::string shellQuote(const std::string& text);

}  // namespace mjsound
