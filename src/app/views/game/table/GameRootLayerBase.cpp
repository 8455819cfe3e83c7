/*
 * Hosts the table: cloth, edge bars, timers and one seat layer that fits the current game type.
 * Reload requests pass through reloadData, which drops, delays or runs them by the dealing,
 * settling and pending flags; immediateReloadData does the work. The seat layer reports back when
 * a deal or a settlement is done, which lifts the matching flag. initLayout must come before the
 * first reload, as the timers are created there.
 */
#include "app/views/game/table/GameRootLayerBase.h"

#include <algorithm>

#include "app/AppInit.h"
#include "app/configs/EventConfig.h"
#include "app/extensions/NodeHelpers.h"
#include "app/models/base/GameManagerBase.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/KitAtlas.h"
#include "app/utils/MsgManager.h"
#include "app/views/game/table/DaZhongSeatLayer.h"
#include "app/views/game/table/GameTableZorder.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr int kSeatLayerZ = 1;
// Above the seat layer, so that the bars cover whatever reaches past the table's edge.
constexpr int kEdgeBarZ = 400;
constexpr const char* kEdgeBarImage = "image/scene_bg/scene_bg_tablebx.jpg";
// The table's atlases, loaded once the root layer is built, in this order.
constexpr const char* kTableAtlases[] = {
    "res/texture/bdage.plist",          "res/texture/profile.plist",          "res/texture/table_public.plist",
    "res/texture/table_head.plist",     "res/texture/table_btn.plist",        "res/texture/table_action.plist",
    "res/texture/table_wifi.plist",     "res/texture/table_num_yellow_font.plist", "res/texture/renwu_num_font.plist",
    "res/texture/table_num_font.plist", "res/texture/table_word_num.plist",   "res/texture/home.plist"};
// The felt colour of the plain table cloth.
constexpr pf::Color4B kFeltColor{22, 96, 64, 255};

}  // namespace

GameRootLayerBase::GameRootLayerBase(std::shared_ptr<GameManagerBase> gameManager)
    : gameManager_(std::move(gameManager)) {
  const auto visible = pf::Director::getInstance().getVisibleSize();
  setContentSize(pf::Size(displayTable.width, displayTable.height));
  // The smaller ratio keeps the whole table in view. A 1280 by 720 table in a 2560 by 1080 view
  // gets min(2, 1.5) = 1.5.
  setScale(std::min(visible.width / displayTable.width, visible.height / displayTable.height));
  setPosition((visible.width - displayTable.width) / 2, (visible.height - displayTable.height) / 2);
  for (const char* atlas : kTableAtlases) KitAtlas::addPlist(atlas);
}

void GameRootLayerBase::initLayout() {
  addMarqueeBox(static_cast<float>(displayTable.left + 115), static_cast<float>(displayTable.top - 94),
                kGameUiZorderBottom, {{"size", {{"width", 860}, {"height", 30}}}});
  auto cloth = newBackgroundLayer();
  addChild(cloth, 0);
  setBackgroundLayer(cloth);
  addEdgeBars();
  // Three separate nodes let one delay be cancelled without touching the others.
  for (auto* timer : {&dealingTimer_, &settlingTimer_, &reloadTimer_}) {
    *timer = pf::Node::create();
    addChild(*timer);
  }
}

void GameRootLayerBase::addEdgeBars() {
  struct Bar {
    double x, y;
    float rotation;
  };
  // Each bar's centre lies 382 units above or below the table's centre, or 631 to its sides, and
  // the one image is turned to suit its edge.
  const Bar bars[] = {{displayTable.cx, displayTable.cy - 320 - 62, 180},
                      {displayTable.cx, displayTable.cy + 320 + 62, 0},
                      {displayTable.cx - 569 - 62, displayTable.cy, -90},
                      {displayTable.cx + 569 + 62, displayTable.cy, 90}};
  for (const Bar& bar : bars) {
    auto sprite = pf::Sprite::create(kEdgeBarImage);
    // A bar whose image cannot be loaded is left out.
    if (!sprite) continue;
    sprite->setPosition(static_cast<float>(bar.x), static_cast<float>(bar.y));
    sprite->setRotation(bar.rotation);
    addChild(sprite, kEdgeBarZ);
  }
}

pf::NodePtr GameRootLayerBase::newBackgroundLayer() {
  return pf::LayerColor::create(kFeltColor, static_cast<float>(displayTable.width),
                                static_cast<float>(displayTable.height));
}

std::shared_ptr<GameSeatLayerBase> GameRootLayerBase::newSeatLayer(std::optional<int> gameType) {
  if (gameType == kGuoBiaoDaZhongGame) {
    return GameSeatLayerBase::createFor<DaZhongSeatLayer>(*this, gameManager_, getSettleCellName());
  }
  // Other game types, and no type at all, get the common seat layer.
  return GameSeatLayerBase::createFor<GameSeatLayerBase>(*this, gameManager_, getSettleCellName());
}

std::shared_ptr<SeatData> GameRootLayerBase::getSeatData() const {
  return gameManager_ ? gameManager_->getSeatData() : nullptr;
}

void GameRootLayerBase::reloadData() {
  if (isExited_ || isDealing_) return;
  const auto seat = getSeatData();
  const bool needDeal = seat && seat->getNeedDeal();
  // A new deal outranks a settlement still on show; without this the next line would drop the
  // deal.
  if (needDeal) isSettling_ = false;
  if (isSettling_) return;
  if (needDeal) {
    isDealing_ = true;
    // Lifts the flag after kGuardSeconds even if the seat layer never reports the end of the deal,
    // so that reloads cannot stay blocked.
    NodeHelpers::performWithDelay(*dealingTimer_, [this] { isDealing_ = false; }, kGuardSeconds);
    immediateReloadData(true);
    return;
  }
  if (!seat) {
    immediateReloadData(false);
    return;
  }
  // Requests that arrive while one is pending fold into it: five calls within kReloadDelay cause
  // one reload.
  if (isDelayReload_) return;
  isDelayReload_ = true;
  NodeHelpers::performWithDelay(*reloadTimer_, [this] {
    isDelayReload_ = false;
    immediateReloadData(false);
  }, kReloadDelay);
}

void GameRootLayerBase::immediateReloadData(bool needDeal) {
  if (isExited_) return;
  // This reload replaces the delayed one, so the pending flag and its timer are both reset.
  // Clearing just the flag would let the old timer fire a second reload.
  isDelayReload_ = false;
  reloadTimer_->stopAllActions();
  ++immediateReloads_;
  const auto gameType = gameManager_ ? gameManager_->getGameType() : std::nullopt;
  // A seat layer serves one game type. When the type changes it is cleared and removed, and the
  // next block builds its successor.
  if (seatLayer_ && seatLayer_->getGameType() != gameType) {
    seatLayer_->clearLayer();
    seatLayer_->removeFromParent();
    seatLayer_.reset();
  }
  if (!seatLayer_) {
    seatLayer_ = newSeatLayer(gameType);
    addChild(seatLayer_, kSeatLayerZ);
    // shared_from_this needs this layer to be held by a shared pointer already, so a reload must
    // not be started from the constructor.
    seatLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  seatLayer_->reloadData(needDeal);
}

void GameRootLayerBase::handleOnLastAction() {
  if (seatLayer_) seatLayer_->handleOnLastAction();
}

void GameRootLayerBase::handleOnHost(int uid) {
  if (seatLayer_) seatLayer_->handleOnHost(uid);
}

void GameRootLayerBase::handleOnNoHost(int uid) {
  if (seatLayer_) seatLayer_->handleOnNoHost(uid);
}

void GameRootLayerBase::handleSeatEnd() {
  if (isSettling_) return;
  // Comes before the flag is set, since reloadData returns at once while settling. The flag also
  // makes a repeated end message do nothing.
  reloadData();
  isSettling_ = true;
  NodeHelpers::performWithDelay(*settlingTimer_, [this] { isSettling_ = false; }, kGuardSeconds);
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  if (seatLayer_) seatLayer_->handleSeatEnd();
}

void GameRootLayerBase::seatLayerDidFinishedDealAction(GameSeatLayerBase& /*seatLayer*/) {
  isDealing_ = false;
  // The mark is taken off before reloading; otherwise the next reloadData would start the same
  // deal again.
  if (auto seat = getSeatData()) seat->setNeedDeal(false);
  immediateReloadData(false);
}

void GameRootLayerBase::seatLayerDidShowedSettle(GameSeatLayerBase& /*seatLayer*/) { isSettling_ = false; }

void GameRootLayerBase::onExitTransitionStart() {
  // Set first, so that later reload requests, and a delayed one that still fires, return without
  // touching the seat layer.
  isExited_ = true;
  if (gameManager_) gameManager_->setCanUpRoomData(nullptr);
  SceneRootLayer::onExitTransitionStart();
}

}  // namespace mj
