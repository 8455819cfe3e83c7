#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "launch/models/regeng/RegengVersionFile.h"

namespace mj {

// The boot: search paths with the hot-update directory in front of the packaged files, the check
// that keeps or deletes the hot-update directory, the global error handler, then the launcher.
class Boot {
 public:
  struct Options {
    bool is64Bit = false;  // a 64-bit iOS device or a Mac desktop build
  };
  // (app version, resource version) of the hot-update marker; (none, 0) when it is unusable.
  using RegengVersion = launch::RegengVersionFile::Version;

  explicit Boot(Options options) : options_(options) {}

  // Installs the global error handler and runs the start under it: an error ends the start
  // (returns false) and nothing further is started.
  bool start(const std::function<void()>& startLaunch);

  void initPath();
  std::string getRegengDirectory() const;
  std::string getRegengVersionPath() const;
  bool is64Bit() const { return options_.is64Bit; }
  void addPath(const std::string& directory, bool front);
  void checkRegengVersion();
  RegengVersion getRegengVersion() const;
  // "app version,resource version[,ignored...]" → the pair; anything else → (none, 0).
  static RegengVersion parseRegengVersion(const std::string& text);

  static void installErrorHandler();

 private:
  // True when the hot-update folder was a symbolic link, now removed.
  bool dropLinkedRegengDirectory() const;

  Options options_;
};

}  // namespace mj
