#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "support/TempDir.h"

namespace testsupport {

// The application log of a developer build, written into a temp folder of its own for as long as
// this lives; `text` reads back what has been written so far.
class CapturedLog {
 public:
  CapturedLog() {
    mj::applyBuildSwitches(false);
    mj::Log::reset();
    mj::Log::load().setUserDataPathProvider([this] { return dir_.str(); });
  }
  ~CapturedLog() { mj::Log::reset(); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::string text() const {
    if (mj::Log* open = mj::Log::get()) open->flush();
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      std::ifstream in(entry.path());
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
  }

 private:
  TempDir dir_;
};

}  // namespace testsupport
