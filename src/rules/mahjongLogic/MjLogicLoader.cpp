/*
 * A process-wide flag lets the first load start MjFenZu::init and makes later calls return until
 * reset clears it.
 */
#include "rules/mahjongLogic/MjLogicLoader.h"

#include "rules/mahjongLogic/MjFenZu.h"

namespace mj {

namespace {
bool gLoaded = false;
}  // namespace

void MjLogicLoader::load() {
  if (gLoaded) return;
  gLoaded = true;
  MjFenZu::init();
}

bool MjLogicLoader::isLoaded() { return gLoaded; }

void MjLogicLoader::reset() { gLoaded = false; }

}  // namespace mj
