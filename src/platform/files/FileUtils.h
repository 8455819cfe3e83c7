#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace pf {

// Files and folders of the program: resource lookup along an ordered list of search folders, the
// per-user writable folder, and plain file operations.
//
// Search folders are kept as full paths ending in "/"; relative ones are taken from the resource
// root (the executable's folder unless set). Failures answer false, "" or nothing and log one line;
// existence tests never log.
class FileUtils {
 public:
  static FileUtils& getInstance();
  // Restores the defaults (tests).
  static void reset();

  void setDefaultResourceRootPath(const std::string& path);
  const std::string& getDefaultResourceRootPath() const { return root_; }

  // Adds a folder at the end, or in front with `front`; a folder already listed moves there.
  void addSearchPath(const std::string& path, bool front = false);
  // Replaces the list; the resource root stays last when it is missing from `paths`.
  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The first search folder holding the file, joined with the name; an existing absolute path as
  // given; "" when none (logged while missing-file notices are on).
  std::string fullPathForFilename(const std::string& filename) const;
  void setNotifyMissingFile(bool notify) { notifyMissing_ = notify; }
  bool isNotifyMissingFile() const { return notifyMissing_; }

  // The per-user folder for saved data, created with mode 0700; ends with "/". Unless set, it is
  // "mjclient" in $XDG_DATA_HOME, else in $HOME/.local/share (the password database's home when HOME
  // is unset), else in the temporary folder.
  std::string getWritablePath();
  void setWritablePath(const std::string& path);

  bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
  // Names are resolved along the search folders as for reading.
  bool isFileExist(const std::string& filename) const;
  bool isDirectoryExist(const std::string& dirPath) const;

  // The most one whole-file read takes; a larger file is refused.
  static constexpr std::size_t kMaxReadSize = std::size_t{64} << 20;

  // Whole file contents (bytes); a relative name is resolved along the search folders. Only
  // regular files are read, at most `maxBytes` of them (see readRegularFile).
  std::optional<std::string> readFile(const std::string& filename, std::size_t maxBytes = kMaxReadSize) const;
  // Reads the regular file at the full path, or gives the reason it cannot: a pipe, device or
  // folder in its place is refused without waiting on it, and so is a file over `maxBytes`.
  // Logs nothing.
  static Result<std::string> readRegularFile(const std::string& fullPath, std::size_t maxBytes);
  std::string getStringFromFile(const std::string& filename) const;
  std::string getDataFromFile(const std::string& filename) const;

  // Every write below keeps to the data folder: a folder on the way, below the writable folder,
  // that is a symbolic link is refused, and no write follows a link at the file's own place.

  // Writes the whole file by a temporary file and a rename, so a failed write never leaves a
  // half-written file behind and a reader sees the old file or the new one, never a mix. A link at
  // the file's place is replaced, its target left as it was.
  bool writeStringToFile(const std::string& data, const std::string& fullPath);
  bool writeDataToFile(const std::string& data, const std::string& fullPath);
  // The first half of such a write: the bytes go into a new file beside `fullPath`, under a name
  // no other writer (thread or process) uses, and are forced to the disk. Gives the temporary's
  // path for the caller to rename into place, or nothing (logged).
  std::optional<std::string> writeTempFile(const std::string& data, const std::string& fullPath);

  enum class WriteMode { Truncate, Append };
  // Opens the file to write it where it stands, emptied or appended to, and creates it (owner
  // access only) when missing; a link at its place is refused. For files written often whose loss
  // in a crash costs little: logs, the update's journal and downloads, the editors' files. Gives the
  // descriptor, which the caller closes, or the reason. Logs nothing, so that the log can open its
  // own file with it.
  Result<int> openForWriting(const std::string& fullPath, WriteMode mode) const;
  // Writes the bytes so; false and one log line when that fails.
  bool writeInPlace(const std::string& data, const std::string& fullPath, WriteMode mode) const;
  // The first entry of the path below the writable folder that is a symbolic link, the path itself
  // included; nothing when there is none or the path lies outside the writable folder. A relative
  // path is taken from the current folder, as the system opens it.
  std::optional<std::string> linkBelowWritablePath(const std::string& path) const;
  // Removes the temporaries that whole-file writes of `path` killed before their rename left beside
  // it (their process is gone, or they are hours old); the paths removed.
  static std::vector<std::string> removeStaleTemps(const std::string& path);
  bool removeFile(const std::string& fullPath);
  bool renameFile(const std::string& oldFullPath, const std::string& newFullPath);
  // Creates the folder and any missing parents; true when it exists afterwards. A link on the way
  // below the writable folder is refused.
  bool createDirectory(const std::string& dirPath);
  // Removes the folder with everything in it.
  bool removeDirectory(const std::string& dirPath);
  // Full paths of the folder's entries, sorted; folders end with "/". A relative folder is taken
  // from the resource root.
  std::vector<std::string> listFiles(const std::string& dirPath) const;

 private:
  FileUtils();
  std::string resolve(const std::string& filename) const;
  // The reason a write at the path is refused: a linked folder on its way. Nothing when none is.
  std::optional<std::string> linkedFolderOnTheWay(const std::string& fullPath) const;
  std::string toFolder(const std::string& path) const;

  std::string root_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  bool notifyMissing_ = true;
};

}  // namespace pf
