#include "ui/views/home/HomeBackgroundLayer.h"

namespace mj {

pf::Table HomeBackgroundLayer::withDefaultImage(const pf::Table& params) {
  pf::Table given = params.is_object() ? params : pf::Table::object();
  if (!isArenaOpen() && !given.value("bgImage", pf::Table()).is_string()) given["bgImage"] = kClosedArenaImage;
  return given;
}

HomeBackgroundLayer::HomeBackgroundLayer(const pf::Table& params) : SceneBackgroundLayer(withDefaultImage(params)) {
  if (!isArenaOpen()) getImage()->setScale(1);
}

}  // namespace mj
