/*
 * Adds the turned chicken tile to the settlement screen. The constructor loads the needed atlases,
 * newGameUI builds the tile node hidden from the zhuoJiId parameter, and showGameUI reveals it
 * after a delay.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleLayer.h"

#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kChickenAtlas = "anims/anims_chicken_zj.plist";
const pf::Vec2 kTileCentre{68, 68};
const pf::Vec2 kWordCorner{104, 40};

pf::SpritePtr centred(const std::string& frame, float scale) {
  auto sprite = pf::Sprite::create(frame);
  sprite->setScale(scale);
  sprite->setPosition(kTileCentre);
  return sprite;
}

}  // namespace

GuiYangZhuoJiSettleLayer::GuiYangZhuoJiSettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData)
    : SettleLayer(params, std::move(settleData)) {
  // Loaded here so that the frames newGameUI names with a leading # can be found when it runs.
  KitAtlas::addPlist(kChickenAtlas);
  KitAtlas::addPlist(PlistResConfig::MAJIANG_NUM_PLIST);  // the turned tile's face
  KitAtlas::addPlist("texture/table_settle_words.plist");
}

std::string GuiYangZhuoJiSettleLayer::tileFaceName(int tileId) {
  // Nine tiles to a suit: 10 gives rank 1 of tiao, while 18 has remainder 0 and so becomes rank 9
  // of tiao. Every id above 18 comes out as tong.
  const int rank = tileId % 9 == 0 ? 9 : tileId % 9;
  const char* suit = tileId <= 9 ? "wan" : tileId <= 18 ? "tiao" : "tong";
  return "#majiang_1_" + std::to_string(rank) + suit + ".png";
}

pf::NodePtr GuiYangZhuoJiSettleLayer::newGameUI(const pf::Table& params) {
  const auto found = params.find("zhuoJiId");
  // A missing or non-numeric entry counts as 0, and 0 or less means no node.
  const int tileId = found != params.end() && found->is_number() ? found->get<int>() : 0;
  if (tileId <= 0) return nullptr;
  auto node = pf::Node::create();
  node->setName("zhuoJiNode");
  node->setPosition(0, 0);
  // Stays hidden until the Show action in showGameUI.
  node->setVisible(false);
  // Added from back to front, so the face lies over the blank tile and the tile over the frame
  // behind it.
  node->addChild(centred("#anims_chicken_zj_grow1.png", 0.8f));
  node->addChild(centred("#table_settle_mj.png", 2.3f));
  auto face = centred(tileFaceName(tileId), 0.6f);
  face->setName("zhuoJiFace");
  node->addChild(face);
  auto word = pf::Label::createWithSystemFont("翻牌鸡", "", 32);
  word->setTextColor(pf::Color4B{247, 245, 95, 255});
  word->setAnchorPoint(pf::Vec2(0, 0));
  word->setPosition(kWordCorner);
  node->addChild(word);
  return node;
}

void GuiYangZhuoJiSettleLayer::showGameUI() {
  const pf::NodePtr& node = getGameUINode();
  // Null when the round had no chicken tile; there is then nothing to reveal.
  if (!node) return;
  node->runAction(pf::Sequence::create({pf::DelayTime::create(kShowDelay), pf::Show::create()}));
}

}  // namespace mj
