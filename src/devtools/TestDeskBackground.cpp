/*
 * Wraps the bag's current desk picture in a screen-sized image node, adds it to the given window
 * and hands it back to the caller.
 */
#include "devtools/TestDeskBackground.h"

#include <string>

#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/bag/BagManager.h"

namespace mj {

std::shared_ptr<NetImage> TestDeskBackground::addTo(pf::Node& window, int zOrder) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto bag = gMgr().getBagManager();
  const auto desk = bag ? bag->getCurrentDeskData() : nullptr;
  // Stays without a value when there is no bag manager, no desk or an empty address; the image
  // then has just the built-in picture.
  std::optional<std::string> url;
  if (desk && !desk->getBigImageUrl().empty()) url = desk->getBigImageUrl();
  auto image = NodeBase::create<NetImage>(url, std::string(ImageResConfig::TABLE_BG_V4_JPG));
  image->setContentSize(screen);
  image->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  image->setPosition(screen.width / 2, screen.height / 2);
  window.addChild(image, zOrder);
  return image;
}

}  // namespace mj
