/*
 * Settles the home background's parameters before the base class is built, then corrects the
 * image's scale for a closed arena.
 */
#include "ui/views/home/HomeBackgroundLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/arena/ArenaManager.h"

namespace mj {

bool HomeBackgroundLayer::isArenaOpen() { return gMgr().getArenaManager()->isOpen(); }

pf::Table HomeBackgroundLayer::withDefaultImage(const pf::Table& params) {
  // Works on a copy; a `bgImage` given as a string is kept.
  pf::Table given = params.is_object() ? params : pf::Table::object();
  if (!isArenaOpen() && !given.value("bgImage", pf::Table()).is_string()) given["bgImage"] = kClosedArenaImage;
  return given;
}

HomeBackgroundLayer::HomeBackgroundLayer(const pf::Table& params) : SceneBackgroundLayer(withDefaultImage(params)) {
  if (!isArenaOpen()) getImage()->setScale(1);
}

}  // namespace mj
