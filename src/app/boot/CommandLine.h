#pragma once
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace mj {

// The desktop client's options: `--data-dir PATH` (or `--data-dir=PATH`) puts the saved data in that
// folder instead of the desktop's data folder, so that two copies can run side by side; `--help`
// asks for the usage text.
class CommandLine {
 public:
  struct Options {
    std::string dataDir;  // empty: the desktop's data folder
    bool help = false;
  };

  static pf::Result<Options> parse(const std::vector<std::string>& arguments);
  static pf::Result<Options> parse(int argc, char** argv);
  static const char* usage();
};

}  // namespace mj
