#include "ui/views/game/table/SeatPlayerInfoAlertLayer.h"

#include <algorithm>

#include "ui/extensions/CompatDisplay.h"
#include "table/seat/SeatPlayerData.h"
#include "services/utils/NumberFunctions.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "services/configs/ColorConfig.h"

namespace mj {

SeatPlayerInfoAlertLayer::SeatPlayerInfoAlertLayer(std::shared_ptr<SeatPlayerData> player)
    : player_(std::move(player)) {
  card_ = CompatDisplay::newColorLayer(pf::Color4B(20, 30, 40, 230));
  card_->setContentSize(pf::Size(kCardWidth, kCardHeight));
  addChild(card_);
  const std::string lines[] = {player_ ? player_->getNickname() : std::string(),
                               "金豆: " + stringWithNumer(player_ ? player_->getGold() : 0)};
  float y = kCardHeight - 45;
  for (const std::string& line : lines) {
    LabelParams params;
    params.text = line;
    params.size = 24;
    params.position = pf::Vec2(20, y);
    card_->addChild(CompatDisplay::newTTFLabel(params));
    y -= 50;
  }
}

std::shared_ptr<SeatPlayerInfoAlertLayer> SeatPlayerInfoAlertLayer::create(std::shared_ptr<SeatPlayerData> player) {
  auto layer = LayerBase::create<SeatPlayerInfoAlertLayer>(std::move(player));
  layer->closeOnOutsideTouch();
  return layer;
}

void SeatPlayerInfoAlertLayer::closeOnOutsideTouch() {
  addBlockLayer(ConfigColor{255, 255, 255, 0});
  setEnableOutside(true);
  setEnableBackKeyToClose(true);
  card_->setLocalZOrder(1);  // above the block layer, so it is asked first
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [card = card_.get()](const pf::Touch& touch) {
    const pf::Vec2 at = card->convertToNodeSpace(touch.getLocation());
    const pf::Size size = card->getContentSize();
    return pf::Rect(0, 0, size.width, size.height).containsPoint(at);
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, card_.get());
}

std::optional<std::int64_t> SeatPlayerInfoAlertLayer::getUid() const {
  return player_ ? std::optional<std::int64_t>(player_->getUid()) : std::nullopt;
}

std::string SeatPlayerInfoAlertLayer::getNickname() const { return player_ ? player_->getNickname() : std::string(); }

bool SeatPlayerInfoAlertLayer::getIsRobot() const { return player_ && player_->getRobot(); }

void SeatPlayerInfoAlertLayer::setHeadCellRect(const pf::Rect& rect) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  card_->setPosition(cardOrigin(rect, card_->getContentSize(), screen));
}

pf::Vec2 SeatPlayerInfoAlertLayer::cardOrigin(const pf::Rect& head, const pf::Size& card, const pf::Size& screen) {
  const float x = head.origin.x, y = head.origin.y, w = head.size.width, h = head.size.height;
  pf::Vec2 origin;
  // Left or right of the head, whichever side has more room.
  if (screen.width - x - w < x) {
    origin.x = std::max(card.width, x) - card.width;
  } else {
    origin.x = std::min(screen.width - card.width, x + w);
  }
  // Upwards when there is less room below the head than above it.
  if (y < screen.height - y - h) {
    origin.y = std::min(screen.height - card.height - kTopMargin, y);
  } else {
    origin.y = std::max(card.height, y + h) - card.height;
  }
  return origin;
}

}  // namespace mj
