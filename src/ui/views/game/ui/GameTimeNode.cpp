/*
 * Shows the device's clock beside an icon for the kind of network, coloured by the connection's
 * quality. Entering runs one tick at once and then one after each interval until the node starts
 * to leave. A tick feeds the kind, the quality and the time to their setters; the first two return
 * early on an unchanged value.
 */
#include "ui/views/game/ui/GameTimeNode.h"

#include <ctime>

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/network/SocketClient.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/NetworkManager.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr pf::Color3B kGoodColor{8, 205, 22};
constexpr pf::Color3B kBadColor{214, 46, 0};
constexpr pf::Color3B kWhite{255, 255, 255};
constexpr float kIconX = 20;
constexpr float kLabelX = 40;

}  // namespace

GameTimeNode::GameTimeNode() {
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  setContentSize(pf::Size(kWidth, kHeight));
}

std::shared_ptr<GameTimeNode> GameTimeNode::create() {
  auto node = NodeBase::create<GameTimeNode>();
  node->initLayout();
  return node;
}

void GameTimeNode::initLayout() {
  KitAtlas::addPlist(kAtlas);
  const float midY = kHeight / 2;
  if (auto bg = pf::Scale9Sprite::create("#table_network_bg1.png")) {
    bg->setContentSize(pf::Size(kWidth, kHeight));
    bg->setPosition(kWidth / 2, midY);
    addChild(bg, 0);
  }
  // Starts without a picture, which setNetStatus supplies. The mark below shares its place and is
  // shown in its stead.
  networkIcon_ = pf::Sprite::create();
  networkIcon_->setPosition(kIconX, midY);
  addChild(networkIcon_, 2);
  noNetworkMark_ = pf::Sprite::create(ImageResConfig::NETWORK_NOT_PNG);
  noNetworkMark_->setPosition(kIconX, midY);
  noNetworkMark_->setColor(kBadColor);
  noNetworkMark_->setVisible(false);
  addChild(noNetworkMark_, 3);
  LabelParams label;
  label.size = 24;
  timeLabel_ = DisplayHelpers::newVKLable(label);
  timeLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  timeLabel_->setPosition(kLabelX, midY);
  addChild(timeLabel_, 2);
}

void GameTimeNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The repeating action waits before its first call, so without this the clock would lag by one
  // interval.
  tick();
  startTick();
}

void GameTimeNode::onExitTransitionStart() {
  stopTick();
  NodeBase::onExitTransitionStart();
}

void GameTimeNode::tick() {
  const int kind = NetworkManager::getInstance().getNetStatus();
  // The kind goes first because a change of kind paints the icon white, which would wipe a colour
  // set earlier in the same tick.
  setNetStatus(kind);
  // No client yet means no heartbeat check yet.
  setIsGoodNet(SocketClient::hasInstance() ? gSocketClient().getNetDelayStatus() : std::nullopt);
  // The device's own clock and time zone, not the server's.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // "09:05" and its ending zero take 6 of the 8 bytes; adding seconds would need 9.
  char text[8];
  std::strftime(text, sizeof text, "%H:%M", &local);
  setTime(text);
}

void GameTimeNode::setTime(const std::string& text) { timeLabel_->setString(text); }

void GameTimeNode::setNetStatus(int kind) {
  if (netStatus_ == kind) return;
  netStatus_ = kind;
  const bool wifi = kind == kNetworkStatusReachableViaWiFi, mobile = kind == kNetworkStatusReachableViaWWAN;
  if (wifi || mobile) {
    // This sprite serves just to get the frame, which networkIcon_ takes over while keeping its
    // place.
    auto picture = pf::Sprite::create(wifi ? ImageResConfig::NETWORK_WIFI_PNG : ImageResConfig::NETWORK_SHOUJI_PNG);
    networkIcon_->setSpriteFrame(picture->getSpriteFrame());
    networkIcon_->setVisible(true);
  } else {
    networkIcon_->setVisible(false);
  }
  networkIcon_->setColor(kWhite);
  noNetworkMark_->setVisible(!wifi && !mobile);
}

void GameTimeNode::setIsGoodNet(std::optional<bool> good) {
  if (isGoodNet_ == good) return;
  isGoodNet_ = good;
  // An unknown quality gets the bad colour, as false does.
  networkIcon_->setColor(good.value_or(false) ? kGoodColor : kBadColor);
}

void GameTimeNode::startTick() {
  using namespace pf;
  // Keeps a second start from leaving two timers running, but also ends any other action on this
  // node.
  stopAllActions();
  runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(kTickInterval), CallFunc::create([this] { tick(); })})));
}

void GameTimeNode::stopTick() { stopAllActions(); }

}  // namespace mj
