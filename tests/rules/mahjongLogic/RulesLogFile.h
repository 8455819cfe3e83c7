#pragma once
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "support/TempDir.h"

namespace mj::testing {

// The application log loaded into a temporary folder for one test, read back line by line.
class RulesLogFile {
 public:
  RulesLogFile() {
    applyBuildSwitches(false);
    Log::reset();
    Log& log = Log::load();
    log.setClock([] {
      std::tm t{};
      t.tm_year = 124;
      t.tm_hour = 9;
      return t;
    });
    log.setUserDataPathProvider([this] { return dir_.str(); });
  }
  ~RulesLogFile() { Log::reset(); }
  RulesLogFile(const RulesLogFile&) = delete;
  RulesLogFile& operator=(const RulesLogFile&) = delete;

  // The texts of the lines written so far, each after its "[time TAG] " prefix, tag kept.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        if (line.rfind("[", 0) == 0 && space != std::string::npos)
          out.push_back(line.substr(space + 1));
      }
    }
    return out;
  }

 private:
  testsupport::TempDir dir_;
};

}  // namespace mj::testing
