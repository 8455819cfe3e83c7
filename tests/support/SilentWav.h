#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testsupport {

// A mono 8-bit WAV of silence at 8000 Hz; the default length (10 s) still sounds while a test runs.
inline void writeSilentWav(const std::filesystem::path& path, std::uint32_t samples = 80000) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream o(path, std::ios::binary);
  auto le = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  o << "RIFF";
  le(36 + samples, 4);
  o << "WAVEfmt ";
  le(16, 4);
  le(1, 2);
  le(1, 2);
  le(8000, 4);
  le(8000, 4);
  le(1, 2);
  le(8, 2);
  o << "data";
  le(samples, 4);
  for (std::uint32_t i = 0; i < samples; ++i) o.put(static_cast<char>(128));
}

}  // namespace testsupport
