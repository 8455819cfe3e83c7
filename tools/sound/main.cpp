// Writes the client's sounds into res/ (run by hand from the repository's root; the output is
// committed): mjsounds [resource folder, default "res"].
#include <cstdio>
#include <exception>

#include "SoundGenerator.h"

int main(int argc, char** argv) {
  try {
    writeSounds(argc > 1 ? argv[1] : "res");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mjsounds: %s\n", error.what());
    return 1;
  }
  return 0;
}
