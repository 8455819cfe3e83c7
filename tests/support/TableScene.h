#pragma once
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace testsupport {

// A table screen without any art: felt, a banner image that does not exist (its placeholder), the
// winds and dragons as a label and a hand of fourteen tiles by their frame names (none of them in an
// atlas, so they are drawn from the font).
struct TableScene {
  static constexpr pf::Color4B kFelt{30, 100, 60, 255};

  pf::ScenePtr scene = pf::Scene::create();
  pf::SpritePtr banner;
  pf::LabelPtr title;
  std::vector<pf::SpritePtr> tiles;

  TableScene() {
    scene->addChild(pf::LayerColor::create(kFelt));
    banner = pf::Sprite::create("res/image/bg_missing_banner.png");
    banner->setPosition(200, 520);
    scene->addChild(banner);
    title = pf::Label::createWithSystemFont("东南西北中发白", "Arial", 48);
    title->enableOutline(pf::Color4B(0, 0, 0, 255), 2);
    title->setPosition(569, 420);
    scene->addChild(title);
    const char* hand[] = {"1wan", "2wan", "3wan", "5tiao", "6tiao", "7tiao", "9tong",
                          "9tong", "dong", "nan", "zhong", "fa", "baiban", "meihua"};
    float x = kFirstTileX;
    for (const char* icon : hand) {
      auto tile = pf::Sprite::create(std::string("#majiang_1_") + icon + ".png");
      tile->setPosition(x, kTileY);
      scene->addChild(tile);
      tiles.push_back(tile);
      x += kTileStep;
    }
  }

  static constexpr float kTileStep = 62;
  static constexpr float kFirstTileX = 569 - 7 * kTileStep + kTileStep / 2;
  static constexpr float kTileY = 200;
};

}  // namespace testsupport
