// Writes the client's generated art and sounds into <source dir>/res/: every sheet of ArtSheets.h,
// or only the sheets named after the folder, then the sounds. The output is committed; run it again
// after changing a sheet (the same sources give the same files, byte for byte):
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> [sheet ...]
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "ArtSheets.h"
#include "sound/SoundGenerator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <source dir> [sheet ...]\nsheets:", argv[0]);
    for (const sheets::Sheet& sheet : sheets::kSheets) std::fprintf(stderr, " %s", sheet.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  const std::filesystem::path sourceDir(argv[1]);
  // The named sheets stay apart from those still unmatched: a sheet is written when it was named (or
  // none was), never because every name has already been matched.
  const std::set<std::string> named(argv + 2, argv + argc);
  std::set<std::string> wanted = named;
  for (const sheets::Sheet& sheet : sheets::kSheets) {
    if (!named.empty() && !named.count(sheet.name)) continue;
    wanted.erase(sheet.name);
    std::printf("sheet %s\n", sheet.name);
    sheet.write(sourceDir);
  }
  const bool sounds = wanted.erase("sounds") > 0 || argc == 2;
  for (const std::string& unknown : wanted) {
    std::fprintf(stderr, "no sheet named %s\n", unknown.c_str());
    return 2;
  }
  if (!sounds) return 0;
  try {
    writeSounds((sourceDir / "res").string());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sounds: %s\n", error.what());
    return 1;
  }
  return 0;
}
