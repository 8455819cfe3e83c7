/*
 * Turns the program's arguments into an Options value or a failure text. The argc/argv overload
 * drops the program name and passes the rest to the vector overload, which reads them from left to
 * right. Parsing stops at the first bad argument, so a failure carries no partial options.
 */
#include "app/boot/CommandLine.h"

#include <filesystem>
#include <system_error>

namespace mj {
namespace {

constexpr const char* kDataDirOption = "--data-dir";

pf::Result<std::string> absoluteFolder(const std::string& path) {
  if (path.empty()) return pf::Result<std::string>::failure(std::string(kDataDirOption) + " needs a folder");
  std::error_code ec;
  // A relative path is resolved against the current directory now, so a later change of directory
  // cannot move it: from /home/u, "a/../b" becomes "/home/u/b".
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return pf::Result<std::string>::failure("cannot use the folder " + path + ": " + ec.message());
  return pf::Result<std::string>::success(absolute.lexically_normal().string());
}

}  // namespace

pf::Result<CommandLine::Options> CommandLine::parse(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string folder;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument == kDataDirOption) {
      if (i + 1 == arguments.size()) return pf::Result<Options>::failure(std::string(kDataDirOption) + " needs a folder");
      // The next argument is taken as the folder whatever it looks like: "--data-dir --help" names
      // a folder called "--help".
      folder = arguments[++i];
    } else if (argument.rfind(std::string(kDataDirOption) + "=", 0) == 0) {
      // A bare "--data-dir=" gives an empty folder, which absoluteFolder refuses.
      folder = argument.substr(std::string(kDataDirOption).size() + 1);
    } else {
      return pf::Result<Options>::failure("unknown option " + argument);
    }
    auto absolute = absoluteFolder(folder);
    if (!absolute) return pf::Result<Options>::failure(absolute.error());
    // When the option is repeated, the last folder wins.
    options.dataDir = absolute.value();
  }
  return pf::Result<Options>::success(options);
}

pf::Result<CommandLine::Options> CommandLine::parse(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return parse(arguments);
}

const char* CommandLine::usage() {
  return "usage: mjclient [--data-dir FOLDER]\n"
         "  --data-dir FOLDER  keep the saved data in FOLDER (default: $XDG_DATA_HOME/mjclient,\n"
         "                     else ~/.local/share/mjclient); one copy runs per folder\n";
}

}  // namespace mj
