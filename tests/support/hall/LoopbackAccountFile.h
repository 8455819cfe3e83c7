#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace testsupport {

// The accounts of the local hall kept in a file of its data folder, so that a server started
// again on the folder knows its players: each one's uid, device and the SHA-256 digests of his
// password and of the last token he was given, never the password or the token themselves.
class LoopbackAccountFile {
 public:
  static constexpr const char* kFileName = "hall_players.json";

  struct Entry {
    std::int64_t uid = 0;
    std::string device;
    std::string passwordDigest;
    std::string tokenDigest;
  };

  explicit LoopbackAccountFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  // The entries of the file, none when there is no file yet; the reason when it cannot be read or
  // names a uid or a device twice.
  pf::Result<std::vector<Entry>> load() const;
  // Writes every entry through a new file that replaces the old one, so that a server ended while
  // writing leaves the earlier file whole; false when it could not.
  bool save(const std::vector<Entry>& entries) const;

  // The SHA-256 digest of a secret as 64 hexadecimal digits.
  static std::string digestOf(const std::string& secret);
  // 32 hexadecimal digits from the system's source of randomness: a password or a token.
  static std::string newSecret();

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
