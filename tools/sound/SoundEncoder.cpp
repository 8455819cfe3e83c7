/*
 * Turns a clip into an Ogg and an MP3 file by writing it as a temporary WAV and running two
 * command-line encoders on it. The constructor makes the scratch folder and the destructor removes
 * it, so the object must outlive every use of that folder. A failing command throws, which ends
 * the write before the clip is counted.
 */
#include "SoundEncoder.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace mjsound {

namespace fs = std::filesystem;

namespace {

// A serial that depends on the stem only: two runs write the same Ogg stream.
std::uint32_t serialOf(const std::string& stem) {
  // Xor and multiply each byte in turn; the mask clears the top bit, so the serial also fits a
  // signed 32-bit number.
  std::uint32_t hash = 2166136261u;
  for (unsigned char ch : stem) hash = (hash ^ ch) * 16777619u;
  return hash & 0x7fffffffu;
}

// Low rates keep the package small: speech and effects are short, the music loops mono.
const char* oggQuality(SoundEncoder::Kind kind) { return kind == SoundEncoder::Kind::Music ? "1" : "-1"; }
const char* mp3Bitrate(SoundEncoder::Kind kind) { return kind == SoundEncoder::Kind::Music ? "48" : "32"; }

}  // namespace

void runCommand(const std::string& command) {
  // The text goes through the shell, so paths must pass through shellQuote first.
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so it closes the string, adds an
  // escaped quote and reopens: it's becomes 'it'\''s'.
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

SoundEncoder::SoundEncoder(fs::path resRoot)
    : resRoot_(std::move(resRoot)), scratch_(fs::temp_directory_path() / ("mjsounds-" + std::to_string(::getpid()))) {
  fs::create_directories(scratch_);
}

SoundEncoder::~SoundEncoder() {
  // With an error code, remove_all reports failure without throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(scratch_, ignored);
}

fs::path SoundEncoder::target(const std::string& stem, const char* suffix) const {
  // The suffix names both folder and extension: "sound/click" with "ogg" gives
  // audio/ogg/sound/click.ogg.
  return resRoot_ / "audio" / suffix / (stem + "." + suffix);
}

bool SoundEncoder::has(const std::string& stem) const {
  return fs::exists(target(stem, "ogg")) && fs::exists(target(stem, "mp3"));
}

void SoundEncoder::write(const std::string& stem, const Pcm& pcm, Kind kind) {
  // One file name serves every clip and is overwritten each time, so an encoder object handles one
  // write at a time.
  const fs::path wav = scratch_ / "clip.wav";
  {
    // The inner block closes the stream, so the whole WAV is on disk before the encoders read it.
    std::ofstream out(wav, std::ios::binary);
    const std::string bytes = pcm.toWav();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const fs::path ogg = target(stem, "ogg");
  const fs::path mp3 = target(stem, "mp3");
  fs::create_directories(ogg.parent_path());
  fs::create_directories(mp3.parent_path());
  runCommand("oggenc -Q -q " + std::string(oggQuality(kind)) + " -s " + std::to_string(serialOf(stem)) + " -o " +
             shellQuote(ogg.string()) + " " + shellQuote(wav.string()));
  runCommand("lame --quiet --noreplaygain -m m -b " + std::string(mp3Bitrate(kind)) + " " + shellQuote(wav.string()) +
             " " + shellQuote(mp3.string()));
  ++written_;
}

}  // namespace mjsound
