#include "devtools/TestTableArt.h"

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "services/configs/ImageResConfig.h"

namespace mj {

pf::SpritePtr TestTableArt::addTableBackground(pf::Node& window, int z) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto background = pf::Sprite::create(ImageResConfig::TABLE_BG_V4_JPG);
  background->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  background->setPosition(screen.width / 2, screen.height / 2);
  window.addChild(background, z);
  return background;
}

void TestTableArt::addBacking(pf::Node& window, int z) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  window.addChild(pf::LayerColor::create(pf::Color4B(24, 28, 32, 255), screen.width, screen.height), z);
}

}  // namespace mj
