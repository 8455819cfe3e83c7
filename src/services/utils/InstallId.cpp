/*
 * Reads the stored id back if it is well formed, and otherwise makes a new one and writes it in
 * its place.
 */
#include "services/utils/InstallId.h"

#include <cstdint>
#include <random>

#include "platform/files/FileUtils.h"

namespace mj {

bool InstallId::isWellFormed(const std::string& id) {
  return id.size() == kLength && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string InstallId::make() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device entropy;
  std::string id;
  while (id.size() < kLength) {
    // Each draw gives up to eight digits, lowest four bits first, so 32 digits take four draws.
    std::uint32_t bits = entropy();
    for (int nibble = 0; nibble < 8 && id.size() < kLength; ++nibble, bits >>= 4) id.push_back(kDigits[bits & 0xf]);
  }
  return id;
}

std::string InstallId::get() {
  pf::FileUtils& files = pf::FileUtils::getInstance();
  const std::string path = files.getWritablePath() + kFileName;
  if (files.isFileExist(path)) {
    // The extra byte keeps an overlong file from being cut to a length that passes.
    if (auto stored = files.readFile(path, kLength + 1); stored && isWellFormed(*stored)) return *stored;
  }
  const std::string id = make();
  files.writeStringToFile(id, path);
  return id;
}

}  // namespace mj
