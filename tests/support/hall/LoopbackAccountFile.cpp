/*
 * Reads and writes the hall's players as one JSON object whose "players" array has a row per
 * account, and makes the secrets and digests that those rows rest on. Loading judges each row by
 * itself, so a bad row costs only that row, while text that is no such list fails as a whole.
 * Saving writes the complete list anew, so the caller has to pass all entries, not just the
 * changed one.
 */
#include "support/hall/LoopbackAccountFile.h"

#include <openssl/evp.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "platform/base/Table.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace testsupport {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Upper-case digits fail: digests are compared as text, and digestOf writes lower case.
bool isDigest(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of(kHex) == std::string::npos;
}

pf::Result<LoopbackAccountFile::Entry> entryOf(const pf::Table& row) {
  using pf::TableReader;
  LoopbackAccountFile::Entry entry;
  entry.uid = TableReader::fieldOr(row, "uid", std::int64_t{0});
  entry.device = TableReader::fieldOr(row, "device", std::string());
  entry.passwordDigest = TableReader::fieldOr(row, "passwordSha256", std::string());
  entry.tokenDigest = TableReader::fieldOr(row, "tokenSha256", std::string());
  // A missing field was read as 0 or empty text above, so it is refused here as well.
  if (entry.uid <= 0 || entry.device.empty() || !isDigest(entry.passwordDigest) || !isDigest(entry.tokenDigest)) {
    return pf::Result<LoopbackAccountFile::Entry>::failure("a player without a uid, a device or the digests: " + row.dump());
  }
  return pf::Result<LoopbackAccountFile::Entry>::success(std::move(entry));
}

}  // namespace

pf::Result<LoopbackAccountFile::Loaded> LoopbackAccountFile::load() const {
  using Read = pf::Result<Loaded>;
  Loaded loaded;
  loaded.removedTemps = pf::FileUtils::removeStaleTemps(path_.string());
  std::error_code error;
  // Looks at the link itself, not its target, so a link that leads nowhere is still reported as a
  // link and not taken for a missing file.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path_, error);
  if (!std::filesystem::exists(status)) return Read::success(std::move(loaded));
  if (std::filesystem::is_symlink(status)) return Read::failure(path_.string() + " is a symbolic link, no file of the hall's");
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, broken text gives a discarded value instead of a throw.
  const pf::Table table = pf::Table::parse(text.str(), nullptr, false);
  if (!in || table.is_discarded() || !table.is_object() || !table.value("players", pf::Table()).is_array()) {
    return Read::failure(path_.string() + " is not a list of players");
  }
  // The first row to name a uid or device wins. Of the rows 5/a, 5/b, 6/a only 5/a is kept. A
  // refused row claims nothing, so a later 6/c is still accepted.
  std::set<std::int64_t> uids;
  std::set<std::string> devices;
  for (const pf::Table& row : table["players"]) {
    auto entry = entryOf(row);
    if (!entry) {
      loaded.refusals.push_back(entry.error());
    } else if (uids.count(entry.value().uid) || devices.count(entry.value().device)) {
      loaded.refusals.push_back("uid " + std::to_string(entry.value().uid) + " or its device " + entry.value().device +
                                " again: " + row.dump());
    } else {
      uids.insert(entry.value().uid);
      devices.insert(entry.value().device);
      loaded.entries.push_back(std::move(entry).value());
    }
  }
  return Read::success(std::move(loaded));
}

bool LoopbackAccountFile::save(const std::vector<Entry>& entries) const {
  pf::Table players = pf::Table::array();
  for (const Entry& e : entries) {
    players.push_back({{"uid", e.uid}, {"device", e.device}, {"passwordSha256", e.passwordDigest}, {"tokenSha256", e.tokenDigest}});
  }
  return pf::FileUtils::getInstance().writeDataToFile(pf::Table{{"players", players}}.dump(2) + "\n", path_.string());
}

pf::Result<std::filesystem::path> LoopbackAccountFile::setAside() const {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path aside = path_.string() + ".refused";
  // Tries ".refused", then ".refused.1", ".refused.2" and so on. The rename could replace a file
  // already there, so a free name is sought first.
  for (int n = 1; fs::exists(fs::symlink_status(aside, error)); ++n) aside = path_.string() + ".refused." + std::to_string(n);
  fs::rename(path_, aside, error);
  if (error) return pf::Result<fs::path>::failure(path_.string() + " could not be set aside: " + error.message());
  return pf::Result<fs::path>::success(aside);
}

std::string LoopbackAccountFile::digestOf(const std::string& secret) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0xaf becomes "af", and 32 bytes give 64 digits.
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0f]);
  }
  return hex;
}

std::string LoopbackAccountFile::newSecret() {
  std::random_device entropy;
  std::string secret;
  while (secret.size() < 32) {
    // One draw of 32 bits gives eight digits, so four draws fill the secret exactly.
    for (std::uint32_t bits = entropy(), nibble = 0; nibble < 8; ++nibble, bits >>= 4) secret.push_back(kHex[bits & 0xf]);
  }
  return secret;
}

}  // namespace testsupport
