#include "platform/files/FileUtils.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/base/PlatformLog.h"

namespace fs = std::filesystem;

namespace pf {
namespace {

constexpr const char* kAppFolder = "mjclient";

void logFailure(const std::string& what) { platformLog(LogLevel::Error, "FileUtils: " + what); }

bool isBadPath(const std::string& path) { return path.empty() || path.find('\0') != std::string::npos; }

std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string executableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return withSlash(exe.parent_path().string());
  return withSlash(fs::current_path(ec).string());
}

std::string homeFolder() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir) {
    return result->pw_dir;
  }
  return {};
}

// Creates missing folders with owner-only access.
bool makePrivateFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path partial;
  for (const auto& piece : folder) {
    partial /= piece;
    if (fs::is_directory(partial, ec)) continue;
    if (mkdir(partial.c_str(), 0700) != 0 && !fs::is_directory(partial, ec)) return false;
  }
  return chmod(folder.c_str(), 0700) == 0;
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool isFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils instance;
  return instance;
}

void FileUtils::reset() { getInstance() = FileUtils(); }

FileUtils::FileUtils() : root_(executableFolder()), searchPaths_{root_} {}

std::string FileUtils::toFolder(const std::string& path) const {
  return withSlash(isAbsolutePath(path) ? path : root_ + path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
  const std::string oldRoot = root_;
  root_ = withSlash(path);
  std::replace(searchPaths_.begin(), searchPaths_.end(), oldRoot, root_);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  const std::string folder = toFolder(path);
  std::erase(searchPaths_, folder);
  if (front) searchPaths_.insert(searchPaths_.begin(), folder);
  else searchPaths_.push_back(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const std::string& path : paths) addSearchPath(path);
  if (std::find(searchPaths_.begin(), searchPaths_.end(), root_) == searchPaths_.end()) searchPaths_.push_back(root_);
}

std::string FileUtils::resolve(const std::string& filename) const {
  if (isBadPath(filename)) return {};
  if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
  for (const std::string& folder : searchPaths_) {
    std::string candidate = folder + filename;
    if (isRegularFile(candidate)) return candidate;
  }
  return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  std::string path = resolve(filename);
  if (path.empty() && notifyMissing_) logFailure("no file found for \"" + filename + "\"");
  return path;
}

std::string FileUtils::getWritablePath() {
  if (writablePath_.empty()) {
    const std::string home = homeFolder();
    const fs::path folder = home.empty() ? fs::temp_directory_path() / kAppFolder
                                         : fs::path(home) / ".local" / "share" / kAppFolder;
    setWritablePath(folder.string());
  }
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
  if (isBadPath(path)) {
    logFailure("bad writable folder");
    return;
  }
  writablePath_ = withSlash(path);
  if (!makePrivateFolder(writablePath_)) logFailure("cannot create the writable folder " + writablePath_);
}

bool FileUtils::isFileExist(const std::string& filename) const { return !resolve(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
  if (isBadPath(dirPath)) return false;
  if (isAbsolutePath(dirPath)) return isFolder(dirPath);
  return std::any_of(searchPaths_.begin(), searchPaths_.end(),
                     [&](const std::string& folder) { return isFolder(folder + dirPath); });
}

std::optional<std::string> FileUtils::readFile(const std::string& filename) const {
  const std::string path = resolve(filename);
  if (path.empty()) {
    logFailure("cannot read \"" + filename + "\": no such file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !in.is_open()) {
    logFailure("cannot read " + path);
    return std::nullopt;
  }
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const { return readFile(filename).value_or(""); }

std::string FileUtils::getDataFromFile(const std::string& filename) const { return readFile(filename).value_or(""); }

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
  return writeDataToFile(data, fullPath);
}

bool FileUtils::writeDataToFile(const std::string& data, const std::string& fullPath) {
  if (isBadPath(fullPath) || fullPath.back() == '/') {
    logFailure("cannot write: bad path \"" + fullPath + "\"");
    return false;
  }
  const std::string temp = fullPath + ".tmp" + std::to_string(std::random_device{}());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      logFailure("cannot write " + fullPath);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, fullPath, ec);
  if (ec) {
    fs::remove(temp, ec);
    logFailure("cannot write " + fullPath + ": " + ec.message());
    return false;
  }
  return true;
}

bool FileUtils::removeFile(const std::string& fullPath) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(fullPath, ec);
  if (isBadPath(fullPath) || !(fs::is_regular_file(status) || fs::is_symlink(status))) {
    logFailure("cannot remove \"" + fullPath + "\": no such file");
    return false;
  }
  if (!fs::remove(fullPath, ec)) {
    logFailure("cannot remove " + fullPath + ": " + ec.message());
    return false;
  }
  return true;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) {
  if (isBadPath(oldFullPath) || isBadPath(newFullPath)) {
    logFailure("cannot rename: bad path");
    return false;
  }
  std::error_code ec;
  fs::rename(oldFullPath, newFullPath, ec);
  if (ec) {
    logFailure("cannot rename " + oldFullPath + " to " + newFullPath + ": " + ec.message());
    return false;
  }
  return true;
}

bool FileUtils::createDirectory(const std::string& dirPath) {
  if (isBadPath(dirPath)) {
    logFailure("cannot create a folder: bad path");
    return false;
  }
  std::error_code ec;
  fs::create_directories(dirPath, ec);
  if (!fs::is_directory(dirPath, ec)) {
    logFailure("cannot create folder " + dirPath);
    return false;
  }
  return true;
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
  std::error_code ec;
  // Never the file system root, whatever the caller computed.
  if (isBadPath(dirPath) || fs::weakly_canonical(dirPath, ec) == fs::path("/")) {
    logFailure("refusing to remove folder \"" + dirPath + "\"");
    return false;
  }
  if (!fs::is_directory(fs::symlink_status(dirPath, ec))) {
    logFailure("cannot remove folder \"" + dirPath + "\": no such folder");
    return false;
  }
  fs::remove_all(dirPath, ec);
  if (ec) {
    logFailure("cannot remove folder " + dirPath + ": " + ec.message());
    return false;
  }
  return true;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
  std::vector<std::string> entries;
  const std::string folder = isBadPath(dirPath) ? std::string() : toFolder(dirPath);
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) {
    logFailure("cannot list \"" + dirPath + "\": no such folder");
    return entries;
  }
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string path = entry.path().string();
    if (entry.is_directory(ec)) path += '/';
    entries.push_back(std::move(path));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace pf
