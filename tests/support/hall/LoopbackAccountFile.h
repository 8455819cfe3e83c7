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

  struct Loaded {
    std::vector<Entry> entries;
    std::vector<std::string> refusals;  // why each row left out was refused
    std::vector<std::string> removedTemps;  // what saves killed before their rename left beside it
  };

  explicit LoopbackAccountFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  // The rows of the file that can be trusted, none when there is no file yet, and the reason for
  // each row left out: one without a uid, a device or the digests, or naming a uid or a device of
  // an earlier row. The reason when the file is no list of players at all (a link in its place is
  // none). What saves killed midway left beside the file is removed first, as the client does.
  pf::Result<Loaded> load() const;
  // Writes every entry through a new file of its own that replaces the old one, so that a server
  // ended while writing leaves the earlier file whole and no link planted beside it is written
  // through; false when it could not.
  bool save(const std::vector<Entry>& entries) const;
  // Moves the file aside, to "<name>.refused" or, when that is taken, "<name>.refused.<n>", so that
  // nothing of a file the server could not take whole is lost; the name it took, or why not.
  pf::Result<std::filesystem::path> setAside() const;

  // The SHA-256 digest of a secret as 64 hexadecimal digits.
  static std::string digestOf(const std::string& secret);
  // 32 hexadecimal digits from the system's source of randomness: a password or a token.
  static std::string newSecret();

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
