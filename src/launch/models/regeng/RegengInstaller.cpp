#include "launch/models/regeng/RegengInstaller.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "launch/models/regeng/RegengVersionFile.h"
#include "launch/utils/LaunchLog.h"
#include "platform/files/FileUtils.h"

namespace mj::launch {
namespace fs = std::filesystem;
namespace {

constexpr const char* kRecordName = "RegengInfo.txt";
constexpr const char* kFlistName = "flist.txt";
// Written into the staging directory as the switch begins: the version record of the set its files
// went into. Once that set is the installed one, the staging directory is a leftover.
constexpr const char* kStagedForName = "staged_for.txt";

// The directory as a path without its trailing "/", the form renames need.
fs::path dirPath(const std::string& writable, const char* name) {
  std::string p = writable + name;
  p.pop_back();
  return p;
}

// The file's text; none when it is not a regular file.
std::optional<std::string> readSmallFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[256];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

bool hasUsableRecord(const fs::path& dir) {
  const auto text = readSmallFile(dir / kRecordName);
  return text && RegengVersionFile::parse(*text).first.has_value();
}

void syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::vector<RegengInstaller::Step> RegengInstaller::steps() {
  return {
      [this] { return buildNewSet(); },
      [this] { return copyReplaced(); },
      [this] { return writeSynced(kFlistName, plan_.flistText); },
      [this] { return writeSynced(kRecordName, plan_.versionText); },
      [this] { return moveOldAside(); },
      [this] { return switchNewIn(); },
      [this] { return dropOld(); },
      [this] { return dropStaging(); },
  };
}

bool RegengInstaller::install() {
  for (const Step& step : steps()) {
    if (!step()) {
      discardNewSet();
      return false;
    }
  }
  return true;
}

// After a failed step the new set goes, and the installed one stays in use or is put back.
void RegengInstaller::discardNewSet() {
  std::error_code ec;
  const fs::path current = dirPath(plan_.writable, kRegengDir), old = dirPath(plan_.writable, kOldDir);
  fs::remove_all(dirPath(plan_.writable, kNewDir), ec);
  if (!fs::exists(current, ec) && fs::exists(old, ec)) fs::rename(old, current, ec);
}

bool RegengInstaller::fail(const std::string& what) {
  error_ = what;
  print_launch("热更安装失败: " + what);
  return false;
}

// The new set starts as a copy of the installed files, so that files the new list no longer names
// stay, as they would have in place; the old list and record are written afresh below.
bool RegengInstaller::buildNewSet() {
  std::error_code ec;
  const fs::path next = dirPath(plan_.writable, kNewDir), current = dirPath(plan_.writable, kRegengDir);
  fs::remove_all(next, ec);
  fs::create_directories(next, ec);
  if (ec) return fail(next.string() + ": " + ec.message());
  // A link in the installed set's place (or within it) was planted by another program: what it
  // points at is no file of ours and goes into no set.
  if (fs::is_symlink(fs::symlink_status(current, ec))) {
    print_launch("the installed set " + current.string() + " is a symbolic link: none of its files go into the new set");
    return true;
  }
  if (!fs::is_directory(current, ec)) return true;
  fs::copy(current, next, fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::skip_symlinks, ec);
  if (ec) return fail(current.string() + ": " + ec.message());
  fs::remove(next / kRecordName, ec);
  fs::remove(next / kFlistName, ec);
  return true;
}

bool RegengInstaller::copyReplaced() {
  const fs::path staging = dirPath(plan_.writable, kTempDir), next = dirPath(plan_.writable, kNewDir);
  for (const std::string& file : plan_.replaced) {
    std::error_code ec;
    const fs::path to = next / file;
    fs::create_directories(to.parent_path(), ec);
    fs::copy_file(staging / file, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return fail(file + ": " + ec.message());
  }
  return true;
}

// The file's bytes reach the disk before its rename, and the rename before the next step.
bool RegengInstaller::writeSynced(const std::string& name, const std::string& text) {
  const fs::path dir = dirPath(plan_.writable, kNewDir);
  const fs::path path = dir / name;
  if (!pf::FileUtils::getInstance().writeDataToFile(text, path.string())) return fail(path.string());
  syncDirectory(dir);
  return true;
}

bool RegengInstaller::moveOldAside() {
  std::error_code ec;
  const fs::path current = dirPath(plan_.writable, kRegengDir), old = dirPath(plan_.writable, kOldDir);
  // Only a hint for the boot: without it the staging directory stays for the next update to use.
  pf::FileUtils::getInstance().writeDataToFile(plan_.versionText, (dirPath(plan_.writable, kTempDir) / kStagedForName).string());
  fs::remove_all(old, ec);
  if (!fs::exists(current, ec)) return true;
  fs::rename(current, old, ec);
  return ec ? fail(current.string() + ": " + ec.message()) : true;
}

bool RegengInstaller::switchNewIn() {
  std::error_code ec;
  fs::rename(dirPath(plan_.writable, kNewDir), dirPath(plan_.writable, kRegengDir), ec);
  if (ec) return fail(std::string(kNewDir) + ": " + ec.message());
  syncDirectory(dirPath(plan_.writable, kRegengDir).parent_path());
  return true;
}

bool RegengInstaller::dropOld() {
  std::error_code ec;
  fs::remove_all(dirPath(plan_.writable, kOldDir), ec);
  return true;
}

bool RegengInstaller::dropStaging() {
  std::error_code ec;
  fs::remove_all(dirPath(plan_.writable, kTempDir), ec);
  return true;
}

// A new set whose record is written is complete: it goes in when the switch had begun (the current
// set already moved aside), and is dropped otherwise, the old set staying in use. An old set still
// aside means the switch stopped between its renames.
void RegengInstaller::finishInterruptedSwitch(const std::string& writable) {
  std::error_code ec;
  const fs::path current = dirPath(writable, kRegengDir), next = dirPath(writable, kNewDir),
                 old = dirPath(writable, kOldDir);
  if (fs::exists(next, ec)) {
    if (!fs::exists(current, ec) && hasUsableRecord(next)) {
      fs::rename(next, current, ec);
    } else {
      fs::remove_all(next, ec);
    }
  }
  if (fs::exists(old, ec)) {
    if (!fs::exists(current, ec)) {
      fs::rename(old, current, ec);
    } else {
      fs::remove_all(old, ec);
    }
  }
  // A kill after the switch and before the staging went leaves it behind; staged files of a set that
  // is not installed stay, so that the next update need not fetch them again.
  const fs::path staging = dirPath(writable, kTempDir);
  const auto stagedFor = readSmallFile(staging / kStagedForName);
  if (stagedFor && stagedFor == readSmallFile(current / kRecordName)) fs::remove_all(staging, ec);
}

}  // namespace mj::launch
