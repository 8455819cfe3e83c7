#pragma once

namespace mj {

// Loads the rules engine once per process, the first time something that plays uses it (the
// controller base of every scene does, so it has run before the first scene's controller exists):
// the codes, tiles and classes are compiled in, so what is left is to start the decomposition
// table's load. Later calls do nothing.
class MjLogicLoader {
 public:
  static void load();
  static bool isLoaded();
  // Forgets that the engine was loaded, so that a test starts as a fresh process.
  static void reset();
};

}  // namespace mj
