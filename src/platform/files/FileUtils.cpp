/*
 * Finds resource files along an ordered list of search folders, keeps the per-user writable
 * folder, and does the program's file operations. Lookups go through resolve and reads end in
 * readRegularFile; a write goes either into a temporary that is renamed over the target, or in
 * place through openForWriting. Writes, renames and removals first check that no folder on the way
 * below the writable folder is a symbolic link. That check compares with writablePath_, so it
 * finds nothing until setWritablePath or a first getWritablePath has run. Failure reasons come
 * from errno, so they are read before another call can replace it.
 */
#include "platform/files/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/base/PlatformLog.h"

namespace fs = std::filesystem;

namespace pf {
namespace {

constexpr const char* kAppFolder = "mjclient";

void logFailure(const std::string& what) { platformLog(LogLevel::Error, "FileUtils: " + what); }

// A zero byte would cut the name short once it is passed on as a C string, so the system would
// open another file than the one named here.
bool isBadPath(const std::string& path) { return path.empty() || path.find('\0') != std::string::npos; }

// An empty path stays empty: adding the slash would turn "no folder" into the file system root.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The link names the running program's file, so the resource root does not depend on where the
// program was started. The current folder stands in when the link cannot be read.
std::string executableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return withSlash(exe.parent_path().string());
  return withSlash(fs::current_path(ec).string());
}

// A variable that names an absolute folder, or nothing (relative values are ignored, as the desktop
// conventions ask).
std::string absoluteFolderVariable(const char* name) {
  const char* value = std::getenv(name);
  // An empty value fails this test too, since its first character is the terminating zero.
  if (!value || value[0] != '/') return {};
  return value;
}

std::string homeFolder() {
  if (std::string home = absoluteFolderVariable("HOME"); !home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  // The call returns 0 with a null result when the user has no entry, so both are tested. pw_dir
  // points into buffer, and the returned string copies it before buffer goes.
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
    // A failed mkdir still counts as success when the folder is there now, as when another process
    // made it between the two calls.
    if (mkdir(partial.c_str(), 0700) != 0 && !fs::is_directory(partial, ec)) return false;
  }
  // Runs for a folder that already existed as well, so its access is narrowed to the owner.
  // Parents that were there before keep their mode.
  return chmod(folder.c_str(), 0700) == 0;
}

// Follows links, so a link to a regular file counts. With the error code nothing is thrown: a path
// that cannot be examined answers false.
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool isFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Call it directly after the call that failed, since a later one may replace errno.
std::string systemError() { return std::strerror(errno); }

// Closes the descriptor when it goes out of scope.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads to the end of the file, whatever its size was when it was opened; `expected` only reserves
// room. On failure `error` holds the reason and the bytes read so far are dropped.
std::optional<std::string> readAll(int fd, std::size_t expected, std::size_t maxBytes, std::string& error) {
  std::string data;
  data.reserve(expected);
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return data;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = systemError();
      return std::nullopt;
    }
    // Checked for each chunk because the file may grow while it is read. With a limit of 100000, a
    // chunk of 65536 is kept and a following one of 40000 makes 105536 and is refused; exactly
    // 100000 bytes pass.
    if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = "larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
}

// One write may take fewer bytes than asked for, so the rest is offered again from `done`. Empty
// data succeeds without a write. On a false answer the callers read errno for the reason.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A name beside `path` that no other writer picks: the process id tells processes apart and the
// counter the writes of one process, whatever thread makes them.
std::string tempNameFor(const std::string& path) {
  static std::atomic<unsigned long> counter{0};
  // In process 4321 the first write of "/d/save.dat" gets "/d/save.dat.tmp.4321.0". isStaleTemp
  // takes this form apart again, so the two must change together.
  return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

// A temporary "<path>.tmp.<pid>.<n>" of a write that never reached its rename: its process is gone,
// or it is far older than any write takes.
bool isStaleTemp(const fs::directory_entry& entry, const std::string& prefix) {
  const std::string name = entry.path().filename().string();
  if (!name.starts_with(prefix)) return false;
  const std::string rest = name.substr(prefix.size());
  const std::size_t dot = rest.find('.');
  // For "save.dat.tmp.4321.7" the rest is "4321.7" and dot is 4. At most nine digits are let
  // through, so the number fits a pid_t and stol cannot overflow.
  if (dot == 0 || dot == std::string::npos || dot > 9) return false;
  if (!std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; })) return false;
  const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dot)));
  // Signal 0 sends nothing and only tests for the process. ESRCH alone means it is gone; a refusal
  // for lack of permission means it still runs. The process's own files, and those whose id is in
  // use, are judged by age below.
  if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) return true;
  std::error_code ec;
  const auto written = fs::last_write_time(entry.path(), ec);
  return !ec && fs::file_time_type::clock::now() - written > std::chrono::hours(1);
}

// The path as the system opens it: from the current folder when it is relative, without its "."
// parts and doubled slashes. Its ".." parts stay: a link before one decides where it leads.
std::string asOpened(const std::string& path) {
  std::string whole = path;
  // The path must not be empty, as front() needs a character; callers test isBadPath first.
  if (path.front() != '/') {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (ec) return path;
    whole = current.string() + "/" + path;
  }
  std::string plain;
  std::size_t from = 0;
  // From "/home/u", "./a//b/../c" becomes "/home/u/a/b/../c". A slash at the end is dropped too,
  // which is why setWritablePath adds it again.
  while (from <= whole.size()) {
    const std::size_t slash = std::min(whole.find('/', from), whole.size());
    const std::string part = whole.substr(from, slash - from);
    if (!part.empty() && part != ".") plain += "/" + part;
    from = slash + 1;
  }
  return plain.empty() ? "/" : plain;
}

// Creates a new temporary beside `path`; a name left over by a dead process of the same id is
// skipped, never reused.
int createTempFile(const std::string& path, std::string& temp) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = tempNameFor(path);
    // O_EXCL makes the open fail when anything has this name, a link included, so the bytes always
    // go into a new file. The finished file keeps the 0600 access after its rename.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Only a taken name is worth another try, and the next one has a new counter value. Other
    // errors go back at once with errno still set for the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils instance;
  return instance;
}

// Assigns over the one instance instead of replacing it, so references from getInstance stay
// valid.
void FileUtils::reset() { getInstance() = FileUtils(); }

// root_ is declared before searchPaths_ and so is set first; the list is built from it.
FileUtils::FileUtils() : root_(executableFolder()), searchPaths_{root_} {}

std::string FileUtils::toFolder(const std::string& path) const {
  return withSlash(isAbsolutePath(path) ? path : root_ + path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
  // The copy is needed because root_ changes before the list is searched. Only entries equal to
  // the old root follow it: "/old/res/", once added as "res", stays as it is.
  const std::string oldRoot = root_;
  root_ = withSlash(path);
  std::replace(searchPaths_.begin(), searchPaths_.end(), oldRoot, root_);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  const std::string folder = toFolder(path);
  // Folders are compared as text after toFolder, so "res" and "res/" are one entry, and erasing it
  // first keeps it from being listed twice.
  std::erase(searchPaths_, folder);
  if (front) searchPaths_.insert(searchPaths_.begin(), folder);
  else searchPaths_.push_back(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  // A folder given twice ends at its later place: "a", "b", "a" gives b before a, which decides
  // whose file is found first.
  for (const std::string& path : paths) addSearchPath(path);
  if (std::find(searchPaths_.begin(), searchPaths_.end(), root_) == searchPaths_.end()) searchPaths_.push_back(root_);
}

// The first folder holding a regular file of that name wins, so the order of searchPaths_ is the
// priority. It logs nothing, which keeps isFileExist silent; fullPathForFilename adds the notice.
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

// Works the folder out on the first call and keeps it, so later changes of the environment have no
// effect.
std::string FileUtils::getWritablePath() {
  if (writablePath_.empty()) {
    // The desktop's data folder: XDG_DATA_HOME, else ~/.local/share, HOME before the password database.
    const std::string dataHome = absoluteFolderVariable("XDG_DATA_HOME");
    const std::string home = dataHome.empty() ? homeFolder() : std::string();
    const fs::path folder = !dataHome.empty() ? fs::path(dataHome) / kAppFolder
                            : home.empty()    ? fs::temp_directory_path() / kAppFolder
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
  // Kept as every write opens it, so that a path given relative is checked for links as well.
  writablePath_ = withSlash(asOpened(path));
  // The path is kept even when this fails, so getWritablePath goes on answering it and does not
  // try again.
  if (!makePrivateFolder(writablePath_)) logFailure("cannot create the writable folder " + writablePath_);
}

bool FileUtils::isFileExist(const std::string& filename) const { return !resolve(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
  if (isBadPath(dirPath)) return false;
  if (isAbsolutePath(dirPath)) return isFolder(dirPath);
  return std::any_of(searchPaths_.begin(), searchPaths_.end(),
                     [&](const std::string& folder) { return isFolder(folder + dirPath); });
}

// Takes one of two ways to a path, then leaves the checks and the reading to readRegularFile and
// logs its reason. An absolute name with a zero byte goes to resolve, which answers "", and so
// ends as "no such file".
std::optional<std::string> FileUtils::readFile(const std::string& filename, std::size_t maxBytes) const {
  // A full path is read as given, so that a pipe or device there is named as such.
  const std::string path = isAbsolutePath(filename) && !isBadPath(filename) ? filename : resolve(filename);
  if (path.empty()) {
    logFailure("cannot read \"" + filename + "\": no such file");
    return std::nullopt;
  }
  Result<std::string> read = readRegularFile(path, maxBytes);
  if (!read) {
    logFailure("cannot read " + path + ": " + read.error());
    return std::nullopt;
  }
  return std::move(read).value();
}

Result<std::string> FileUtils::readRegularFile(const std::string& fullPath, std::size_t maxBytes) {
  using Result = pf::Result<std::string>;
  if (isBadPath(fullPath)) return Result::failure("bad path");
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
  const FileDescriptor file{::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return Result::failure(systemError());
  struct stat info {};
  // The open descriptor is examined, not the path, so the file checked is the file read even if
  // the name is given to another one meanwhile.
  if (::fstat(file.fd, &info) != 0) return Result::failure(systemError());
  if (!S_ISREG(info.st_mode)) return Result::failure("not a regular file");
  // Refuses a large file before any of it is read; readAll repeats the limit for one that grows
  // afterwards.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return Result::failure("larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::string error;
  std::optional<std::string> data = readAll(file.fd, static_cast<std::size_t>(info.st_size), maxBytes, error);
  if (!data) return Result::failure(error);
  return Result::success(std::move(*data));
}

// A file that cannot be read and an empty one both give ""; use readFile to tell them apart.
std::string FileUtils::getStringFromFile(const std::string& filename) const { return readFile(filename).value_or(""); }

std::string FileUtils::getDataFromFile(const std::string& filename) const { return readFile(filename).value_or(""); }

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
  return writeDataToFile(data, fullPath);
}

bool FileUtils::writeDataToFile(const std::string& data, const std::string& fullPath) {
  const std::optional<std::string> temp = writeTempFile(data, fullPath);
  if (!temp) return false;
  std::error_code ec;
  // The temporary lies in the target's own folder, so the rename stays within one file system and
  // replaces the target in a single step.
  fs::rename(*temp, fullPath, ec);
  if (ec) {
    // A separate error code, so that the cleanup does not overwrite the reason logged below.
    std::error_code ignored;
    fs::remove(*temp, ignored);
    logFailure("cannot write " + fullPath + ": " + ec.message());
    return false;
  }
  return true;
}

std::optional<std::string> FileUtils::writeTempFile(const std::string& data, const std::string& fullPath) {
  if (isBadPath(fullPath) || fullPath.back() == '/') {
    logFailure("cannot write: bad path \"" + fullPath + "\"");
    return std::nullopt;
  }
  if (const auto link = linkedFolderOnTheWay(fullPath)) {
    logFailure("cannot write " + fullPath + ": " + *link);
    return std::nullopt;
  }
  std::string temp;
  const int fd = createTempFile(fullPath, temp);
  if (fd < 0) {
    logFailure("cannot write " + fullPath + ": " + systemError());
    return std::nullopt;
  }
  // The bytes reach the disk before the rename, so a crash never leaves an empty file in place.
  const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
  // Saved at once because close may change errno. When the write succeeded and the close failed,
  // errno itself holds the reason, hence the choice below.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const std::string reason = std::strerror(written ? errno : writeError);
    ::unlink(temp.c_str());
    logFailure("cannot write " + fullPath + ": " + reason);
    return std::nullopt;
  }
  return temp;
}

Result<int> FileUtils::openForWriting(const std::string& fullPath, WriteMode mode) const {
  using Opened = Result<int>;
  if (isBadPath(fullPath) || fullPath.back() == '/') return Opened::failure("bad path");
  if (const auto link = linkedFolderOnTheWay(fullPath)) return Opened::failure(*link);
  // Without O_NONBLOCK a pipe in its place would wait for a reader that may never come; once the
  // file is known to be a regular one, its writes block as usual.
  // A file of more than one link (a hard link planted in its place) is another file too: it is
  // refused before anything of it is cut, so the truncation waits for the check.
  const int append = mode == WriteMode::Append ? O_APPEND : 0;
  const int fd = ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | append, 0600);
  if (fd < 0) return Opened::failure(errno == ELOOP ? std::string("a symbolic link stands in its place") : systemError());
  struct stat info {};
  // The caller gets the descriptor only on success, so every refusal after the open has to close
  // it here.
  const auto refuse = [fd](const std::string& why) {
    ::close(fd);
    return Opened::failure(why);
  };
  // F_SETFL replaces the status flags as a whole: passing `append` drops O_NONBLOCK and keeps
  // O_APPEND, where a plain 0 would end appending.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, append) != 0) return refuse("not a regular file");
  if (info.st_nlink > 1) return refuse("the file has " + std::to_string(info.st_nlink) + " links: it is never written in place");
  // systemError runs before refuse closes the file, so the reason is that of the truncation.
  if (mode == WriteMode::Truncate && ::ftruncate(fd, 0) != 0) return refuse(systemError());
  return Opened::success(fd);
}

// Unlike writeDataToFile, a failure here can leave the file emptied or partly written. The close
// is checked too, since some write errors are reported only then.
bool FileUtils::writeInPlace(const std::string& data, const std::string& fullPath, WriteMode mode) const {
  const Result<int> opened = openForWriting(fullPath, mode);
  if (!opened) {
    logFailure("cannot write " + fullPath + ": " + opened.error());
    return false;
  }
  const bool written = writeAll(opened.value(), data);
  const int writeError = errno;
  const bool closed = ::close(opened.value()) == 0;
  if (!written || !closed) {
    logFailure("cannot write " + fullPath + ": " + std::strerror(written ? errno : writeError));
    return false;
  }
  return true;
}

std::optional<std::string> FileUtils::linkBelowWritablePath(const std::string& path) const {
  if (writablePath_.empty() || isBadPath(path)) return std::nullopt;
  const std::string fullPath = asOpened(path);
  // writablePath_ ends in a slash, so "/d/mjclient2/x" is not taken to lie in "/d/mjclient/". The
  // writable folder itself does not match either: only what is below it is examined.
  if (!fullPath.starts_with(writablePath_)) return std::nullopt;
  std::size_t from = writablePath_.size();
  // For "/d/mjclient/a/b.txt" this examines "/d/mjclient/a" and then "/d/mjclient/a/b.txt". lstat
  // looks at the entry itself, where stat would follow the link and hide it.
  while (from < fullPath.size()) {
    const std::size_t slash = fullPath.find('/', from);
    const std::size_t end = slash == std::string::npos ? fullPath.size() : slash;
    if (end > from) {
      const std::string walked = fullPath.substr(0, end);
      struct stat info {};
      if (::lstat(walked.c_str(), &info) != 0) return std::nullopt;  // missing: nothing further on either
      if (S_ISLNK(info.st_mode)) return walked;
    }
    from = end + 1;
  }
  return std::nullopt;
}

// Leaves out the last part of the path, because each caller treats a link there in its own way: a
// rename replaces it, openForWriting refuses it, removeFile removes the link alone. A bare name
// has no folder part to check.
std::optional<std::string> FileUtils::linkedFolderOnTheWay(const std::string& fullPath) const {
  const std::size_t slash = fullPath.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  const auto link = linkBelowWritablePath(fullPath.substr(0, slash));
  if (!link) return std::nullopt;
  return "the folder " + *link + " is a symbolic link";
}

std::vector<std::string> FileUtils::removeStaleTemps(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".tmp.";
  std::error_code ec;
  std::vector<std::string> stale;
  // A folder that cannot be opened gives an empty walk, and so an empty answer. Names are
  // collected first so that nothing is removed while the iterator is still in the folder.
  for (const auto& entry : fs::directory_iterator(file.has_parent_path() ? file.parent_path() : ".", ec)) {
    if (entry.is_regular_file(ec) && isStaleTemp(entry, prefix)) stale.push_back(entry.path().string());
  }
  std::vector<std::string> removed;
  for (const std::string& temp : stale) {
    if (fs::remove(temp, ec)) removed.push_back(temp);
  }
  return removed;
}

bool FileUtils::removeFile(const std::string& fullPath) {
  std::error_code ec;
  // The status of the entry itself, not of a link's target: a link can be removed even when it
  // leads nowhere, and its target stays. Folders, pipes and devices are refused below.
  const fs::file_status status = fs::symlink_status(fullPath, ec);
  if (isBadPath(fullPath) || !(fs::is_regular_file(status) || fs::is_symlink(status))) {
    logFailure("cannot remove \"" + fullPath + "\": no such file");
    return false;
  }
  if (const auto link = linkedFolderOnTheWay(fullPath)) {
    logFailure("cannot remove " + fullPath + ": " + *link);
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
  // Both ends are checked, since a linked folder on either side would move a file into or out of
  // another place.
  for (const std::string* path : {&oldFullPath, &newFullPath}) {
    if (const auto link = linkedFolderOnTheWay(*path)) {
      logFailure("cannot rename " + oldFullPath + " to " + newFullPath + ": " + *link);
      return false;
    }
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
  // The whole path is checked, its last part included, because a link standing for the folder
  // itself would pass as an existing folder below.
  if (const auto link = linkBelowWritablePath(dirPath)) {
    logFailure("cannot create folder " + dirPath + ": " + *link + " is a symbolic link");
    return false;
  }
  std::error_code ec;
  fs::create_directories(dirPath, ec);
  // Success is judged by the folder being there, since create_directories also answers false when
  // it already existed.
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
  // A link to a folder is not a folder here, so it is refused. With a slash at the end the system
  // follows the link, and linkedFolderOnTheWay then finds it below the writable folder, as only
  // the slash is cut off.
  if (!fs::is_directory(fs::symlink_status(dirPath, ec))) {
    logFailure("cannot remove folder \"" + dirPath + "\": no such folder");
    return false;
  }
  if (const auto link = linkedFolderOnTheWay(dirPath)) {
    logFailure("cannot remove folder " + dirPath + ": " + *link);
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
  // An empty name is refused here; toFolder would turn it into the resource root and list that.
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
  // The iterator gives no fixed order. The slash is already part of the text compared, so "a.txt"
  // comes before the folder "a/".
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace pf
