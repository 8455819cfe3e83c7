// Writes the package's list of its own files, "src/flist.zip" in the client's folder: every regular
// file below the client's res/ folder, by its path from the client's folder and its digest, in the
// notation of the hot update's lists, as one zlib stream. The hot update compares the server's list
// with it, so that a file the package already holds is not fetched again. The build writes it after
// every build of the client, so that it names the files as they are:
//   build/default/mjflist <client folder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "launch/utils/LaunchUtils.h"
#include "platform/base/Md5.h"
#include "platform/base/Table.h"
#include "platform/files/Zip.h"

namespace fs = std::filesystem;

namespace {

// The paths the hot update's lists can name: "/" between parts, an extension, and none of the
// characters the notation cannot carry. Links inside res/ are not followed.
std::vector<std::string> packagedFiles(const fs::path& client) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(client / "res", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    const std::string path = "res/" + fs::relative(it->path(), client / "res", ec).generic_string();
    if (path.find_first_of("\"\\\n\r") != std::string::npos) continue;
    if (!mj::launch::LaunchUtils::getFilenameFromFullpath(path)) continue;
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <client folder>\n", argv[0]);
    return 2;
  }
  const fs::path client(argv[1]);
  pf::Table entries = pf::Table::array();
  for (const std::string& file : packagedFiles(client)) {
    const std::optional<std::string> md5 = pf::md5HexOfFile((client / file).string());
    if (!md5) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      return 1;
    }
    entries.push_back({{"file", file}, {"md5", *md5}});
  }
  const std::optional<std::string> zipped =
      pf::Zip::dozip(mj::launch::LaunchUtils::tableToString(pf::Table{{"files", entries}}, "flist"));
  if (!zipped) return 1;
  const fs::path out = client / "src" / "flist.zip";
  // An unchanged list is left as it is.
  if (readAll(out) == zipped) return 0;
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << *zipped;
  return file.good() ? 0 : 1;
}
