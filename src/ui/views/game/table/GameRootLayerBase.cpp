/*
 * Scales a fixed design area into the window, stacks cloth, seat layer, overlay and edge bars in
 * it, and hands the controller's events on to those layers. Most changes go through reloadData,
 * which drops the call, opens a deal, or schedules a coalesced redraw that ends in
 * immediateReloadData. isDealing_ and isSettling_ hold redraws back until the seat layer's
 * callbacks lower them, with timers as a fallback. Once a settlement has been shown, retsetGame
 * drops the round and weighs the player's gold against the room to choose a move or an offer.
 * initLayout must run before the first reload, because immediateReloadData uses the overlay
 * unchecked.
 */
#include "ui/views/game/table/GameRootLayerBase.h"

#include <algorithm>

#include "services/configs/DisplayConfig.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/GameRoomData.h"
#include "table/games/GameManagerBase.h"
#include "services/models/package/PackageManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/seat/SeatPlayerData.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/views/bag/EquipInfoAlertLayer.h"
#include "ui/views/game/GameBackgroundLayer.h"
#include "ui/views/game/SeatVariantViewRegistry.h"
#include "ui/views/game/table/GameTableZorder.h"
#include "ui/views/game/ui/GameSettingLayer.h"
#include "ui/views/game/table/SeatDownRoomAnimteNode.h"
#include "ui/views/game/table/SeatPlayerInfoAlertLayer.h"
#include "ui/views/game/table/SeatUpRoomAnimateNode.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/base/TableReader.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/game/table/TableAlertOpeners.h"

namespace mj {
namespace {

constexpr int kSeatLayerZ = 1;
constexpr int kUiLayerZ = 3;
constexpr int kEdgeBarZ = 400;
constexpr const char* kEdgeBarImage = "image/scene_bg/scene_bg_tablebx.jpg";
// The table's atlases, loaded once the root layer is built, in this order.
constexpr const char* kTableAtlases[] = {
    "res/texture/bdage.plist",          "res/texture/profile.plist",          "res/texture/table_public.plist",
    "res/texture/table_head.plist",     "res/texture/table_btn.plist",        "res/texture/table_action.plist",
    "res/texture/table_wifi.plist",     "res/texture/table_num_yellow_font.plist", "res/texture/renwu_num_font.plist",
    "res/texture/table_num_font.plist", "res/texture/table_word_num.plist",   "res/texture/home.plist"};

}  // namespace

GameRootLayerBase::GameRootLayerBase(std::shared_ptr<GameManagerBase> gameManager)
    : gameManager_(std::move(gameManager)) {
  const auto visible = pf::Director::getInstance().getVisibleSize();
  setContentSize(pf::Size(displayTable.width, displayTable.height));
  // The smaller ratio wins, so the whole design area stays visible: a window 1.5 times as wide and
  // 1.2 times as high as the design gives a scale of 1.2, with spare room at the sides.
  setScale(std::min(visible.width / displayTable.width, visible.height / displayTable.height));
  setPosition((visible.width - displayTable.width) / 2, (visible.height - displayTable.height) / 2);
  for (const char* atlas : kTableAtlases) KitAtlas::addPlist(atlas);
}

void GameRootLayerBase::initLayout() {
  // The strip keeps to the gap between the two heads at the top, above the opposite hand's row.
  addMarqueeBox(static_cast<float>(displayTable.left + kMarqueeLeft), static_cast<float>(displayTable.top - 94),
                kGameUiZorderBottom,
                {{"size", {{"width", kMarqueeWidth}, {"height", 30}}}, {"windowLeft", 12}, {"windowRight", 12}});
  auto cloth = newBackgroundLayer();
  addChild(cloth, 0);
  setBackgroundLayer(cloth);
  addEdgeBars();
  uiLayer_ = newUiLayer();
  addChild(uiLayer_, kUiLayerZ);
  // shared_from_this needs an owning shared_ptr, which does not exist yet while the constructor
  // runs. This is why the children are built here and not there.
  uiLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // Each guard's delay runs on a node of its own, apart from the other guard's and from the delays
  // that retsetGame and the surrender step run on this layer.
  for (auto* timer : {&dealingTimer_, &settlingTimer_}) {
    *timer = pf::Node::create();
    addChild(*timer);
  }
  addChild(delayedReload_.getTimer());
}

void GameRootLayerBase::addEdgeBars() {
  struct Bar {
    double x, y;
    float rotation;
  };
  // One image serves all four sides, turned to face each: the centres lie at cy - 382 and cy +
  // 382, and at cx - 631 and cx + 631.
  const Bar bars[] = {{displayTable.cx, displayTable.cy - 320 - 62, 180},
                      {displayTable.cx, displayTable.cy + 320 + 62, 0},
                      {displayTable.cx - 569 - 62, displayTable.cy, -90},
                      {displayTable.cx + 569 + 62, displayTable.cy, 90}};
  for (const Bar& bar : bars) {
    auto sprite = pf::Sprite::create(kEdgeBarImage);
    // A bar whose image cannot be created is left out, and the table works without it.
    if (!sprite) continue;
    sprite->setPosition(static_cast<float>(bar.x), static_cast<float>(bar.y));
    sprite->setRotation(bar.rotation);
    // At 400 the bars cover the cloth (0), the seat layer (1) and the overlay (3), but stay under
    // the room banners (999).
    addChild(sprite, kEdgeBarZ);
  }
}

pf::NodePtr GameRootLayerBase::newBackgroundLayer() { return GameBackgroundLayer::create(); }

std::shared_ptr<GameUiLayerBase> GameRootLayerBase::newUiLayer() {
  return GameUiLayerBase::createFor<GameUiLayerBase>(*this, gameManager_);
}

std::shared_ptr<GameSeatLayerBase> GameRootLayerBase::newSeatLayer(std::optional<int> gameType) {
  // A null answer from the registry falls through to the base layer. Both ways pass on the mode's
  // settle cell name.
  if (auto layer = SeatVariantViewRegistry::createSeatLayer(gameType, *this, gameManager_, getSettleCellName())) {
    return layer;
  }
  return GameSeatLayerBase::createFor<GameSeatLayerBase>(*this, gameManager_, getSettleCellName());
}

std::shared_ptr<SeatData> GameRootLayerBase::getSeatData() const {
  return gameManager_ ? gameManager_->getSeatData() : nullptr;
}

std::shared_ptr<GameRoomData> GameRootLayerBase::getGameRoomData() const {
  return gameManager_ ? gameManager_->getGameRoomData() : nullptr;
}

// The order of the checks matters. A running deal drops the call, even one that asks for another
// deal; a needed deal then lowers the settling guard before that guard is tested, so a new round
// gets through while the last settlement is still showing.
void GameRootLayerBase::reloadData() {
  if (isExited_ || isDealing_) return;
  const auto seat = getSeatData();
  const bool needDeal = seat && seat->getNeedDeal();
  if (needDeal) isSettling_ = false;
  if (isSettling_) return;
  if (needDeal) {
    // Raised before the redraw: if the seat layer reported the deal's end within that call,
    // raising the flag afterwards would block reloads until the timer fired.
    isDealing_ = true;
    NodeHelpers::performWithDelay(*dealingTimer_, [this] { isDealing_ = false; }, kGuardSeconds);
    immediateReloadData(true);
    return;
  }
  // Without a round there is nothing to coalesce, so the empty table is drawn at once.
  if (!seat) {
    immediateReloadData(false);
    return;
  }
  delayedReload_.schedule();
}

// Tests neither guard, only the exit flag. Callers that must respect a deal or a settlement go
// through reloadData instead.
void GameRootLayerBase::immediateReloadData(bool needDeal) {
  if (isExited_) return;
  // This redraw already reads the current data, so a reload still waiting would only repeat it.
  delayedReload_.cancel();
  ++immediateReloads_;
  // newBackgroundLayer is a mode hook and may return another kind of node; the cast then yields
  // null and the cloth is left as it is.
  if (auto cloth = std::dynamic_pointer_cast<GameBackgroundLayer>(getBackgroundLayer())) {
    cloth->resetGameRoomData(getGameRoomData());
  }
  const auto gameType = gameManager_ ? gameManager_->getGameType() : std::nullopt;
  // Compared with the type the layer was made for: a variant without a layer of its own is served
  // by the base layer, which names no type, and must not be rebuilt at every reload.
  if (seatLayer_ && seatLayerGameType_ != gameType) {
    seatLayer_->clearLayer();
    seatLayer_->removeFromParent();
    seatLayer_.reset();
  }
  if (!seatLayer_) {
    seatLayer_ = newSeatLayer(gameType);
    // Two empty optionals compare equal, so a table that has no game type also keeps its layer
    // from one reload to the next.
    seatLayerGameType_ = gameType;
    addChild(seatLayer_, kSeatLayerZ);
    // Set before the layer's first reloadData, so that callbacks made during that reload already
    // have a receiver.
    seatLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  seatLayer_->reloadData(needDeal);
  uiLayer_->reloadData(needDeal);
}

// The seat layer is first made in immediateReloadData, so this and the other forwarders drop
// events that come earlier.
void GameRootLayerBase::handleOnLastAction() {
  if (seatLayer_) seatLayer_->handleOnLastAction();
}

void GameRootLayerBase::handleOnRestore() {
  // Must come before the check below: it may start a deal and raise isDealing_ within the call.
  reloadData();
  // During a deal the deal's own end starts the turn.
  if (!isExited_ && !isDealing_ && seatLayer_) seatLayer_->resumeActionTick();
}

void GameRootLayerBase::handleOnHost(int uid) {
  if (seatLayer_) seatLayer_->handleOnHost(uid);
}

void GameRootLayerBase::handleOnNoHost(int uid) {
  if (seatLayer_) seatLayer_->handleOnNoHost(uid);
}

void GameRootLayerBase::handleOnReady(int uid) {
  if (uiLayer_) uiLayer_->showReady(uid);
}

void GameRootLayerBase::handleRealTimeSettle(const std::shared_ptr<SiChuanRealTimeSettleData>& record) {
  if (seatLayer_) seatLayer_->handleRealTimeSettle(record);
}

// Neither argument is read; the redraw works from the seat data.
void GameRootLayerBase::handleConfirmLose(int /*uid*/, bool /*lose*/) { reloadData(); }

void GameRootLayerBase::reloadProfile() {
  if (isDealing_ || isSettling_) return;
  if (uiLayer_) uiLayer_->reloadData(false);
}

// Each part is refreshed directly and not through reloadData, so neither guard can hold the new
// equipment back.
void GameRootLayerBase::reloadEquip() {
  if (auto cloth = std::dynamic_pointer_cast<GameBackgroundLayer>(getBackgroundLayer())) cloth->resetDeskImage();
  if (seatLayer_) seatLayer_->reloadEquip();
  auto alerts = getAlertRootLayer();
  auto dialog = alerts ? std::dynamic_pointer_cast<EquipInfoAlertLayer>(alerts->getAlertLayerWithId(AlertId::kEquipInfo))
                       : nullptr;
  if (dialog) dialog->getEquipNode()->reloadData();
}

void GameRootLayerBase::handleSeatEnd() {
  // A second end-of-round event during the settlement is ignored, so the stop messages and the
  // seat layer's end step are not repeated.
  if (isSettling_) return;
  // Must come before the flag, since reloadData returns early while settling. The redraw it
  // schedules still runs afterwards, because immediateReloadData does not test the settling guard.
  reloadData();
  isSettling_ = true;
  NodeHelpers::performWithDelay(*settlingTimer_, [this] { isSettling_ = false; }, kGuardSeconds);
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  if (seatLayer_) seatLayer_->handleSeatEnd();
}

void GameRootLayerBase::handleZhuoJi(const pf::Table& payload) {
  if (seatLayer_) seatLayer_->handleZhuoJi(payload);
}

void GameRootLayerBase::handleOnLack(int uid, int lack) {
  reloadData();
  if (seatLayer_) seatLayer_->handleOnLack(uid, lack);
}

void GameRootLayerBase::seatLayerDidFinishedDealAction(GameSeatLayerBase& /*seatLayer*/) {
  isDealing_ = false;
  // Cleared before any further reload; with needDeal still set, the next reloadData would deal the
  // same round again.
  if (auto seat = getSeatData()) seat->setNeedDeal(false);
  immediateReloadData(false);
}

void GameRootLayerBase::seatLayerDidShowedSettle(GameSeatLayerBase& /*seatLayer*/) {
  endSettling();
  retsetGame();
}

// Lowers the guard ahead of its timer but leaves the round in place; starting over takes a call to
// retsetGame as well.
void GameRootLayerBase::endSettling() {
  isSettling_ = false;
  if (gameManager_) gameManager_->setIsCloseSettledLayer(true);
}

namespace {

// The table's own animations are built again at the next table; away from it they only take memory.
void dropTableAnimations() {
  auto& cache = pf::AnimationCache::getInstance();
  cache.removeAnimation("table_time");
  cache.removeAnimation("table_a_jiabei");
  for (const pf::Table& face : FaceConfig().get().rows()) {
    if (face.is_object() && face.contains("anim") && face["anim"].is_string()) cache.removeAnimation(face["anim"].get<std::string>());
  }
}

}  // namespace

void GameRootLayerBase::onExitTransitionStart() {
  // Nothing here lowers the flag again. Reloads and the delayed steps that clear the table or open
  // dialogs test it, so they do nothing once the exit has begun.
  isExited_ = true;
  if (gameManager_) gameManager_->setCanUpRoomData(nullptr);
  dropTableAnimations();
  SceneRootLayer::onExitTransitionStart();
}

namespace {

// A room's place in its hall, which the room banners show.
int roomIndex(const RoomData& room) { return room.getRoomId() - room.getHallId() * 10; }

}  // namespace

void GameRootLayerBase::retsetGame() {
  isSettling_ = false;
  if (gameManager_) gameManager_->initSeatData();
  // Only the clearing waits. The money check below runs at once, so a dialog or a room move can
  // start while the old round is still on screen.
  NodeHelpers::performWithDelay(*this, [this] {
    if (isExited_) return;
    if (seatLayer_) seatLayer_->clear();
    uiLayer_->clear();
    reloadData();
  }, kClearDelay);
  const RoomData* room = gameManager_ ? gameManager_->getRoomData() : nullptr;
  if (!room) return;
  const auto gold = gameManager_->getSelfGold();
  auto rooms = gMgr().getRoomManager();
  // 1 leads to the forced move up, -1 to the steps for too little gold, and anything else to the
  // optional offer of a higher room.
  switch (room->statusWithGold(gold)) {
    case 1:
      gMgr().getSTManager()->stUpRoom(room->toTable());
      showForceUpRoom(room);
      return;
    case -1:
      // No room of this hall takes the player's gold, so the player counts as broke. If some room
      // does, control goes on to the down-room offer below.
      if (!rooms->getRoomWithHallIdAndGold(room->getHallId(), gold)) {
        gMgr().getSTManager()->stBroke(room->toTable());
        RoomData* lowest = rooms->getMinRoomWithHallId(room->getHallId());
        if (!lowest) return;
        float wait = 0;
        // Only a player above the lowest room is moved. With lowest room 31, a player in 33 goes
        // down and sees the offers 1 s later; a player already in 31 stays and has no such wait.
        if (room->getRoomId() > lowest->getRoomId()) {
          downRoom(lowest);
          wait = kBrokeMoveWait;
        }
        const int lowestId = lowest->getRoomId();
        const int hallId = lowest->getHallId();
        // Looked up again when the wait ends: the catalogue may have been rebuilt meanwhile.
        NodeHelpers::performWithDelay(*this, [this, hallId, lowestId] {
          if (isExited_) return;
          if (auto* target = gMgr().getRoomManager()->getRoomWithHallIdAndRoomId(hallId, lowestId)) showBrokeOffers(*target);
        }, wait);
        return;
      }
      // A pending offer takes the place of the down-room dialog, and the down-room statistic is
      // then not sent either.
      if (showPendingZhuanYun()) return;
      gMgr().getSTManager()->stDownRoom(room->toTable());
      showDownRoomCharge(*room);
      return;
    default:
      // An unknown gold amount is passed on as 0.
      if (!showPendingZhuanYun()) offerUpRoom(*room, gold.value_or(0));
  }
}

void GameRootLayerBase::showBrokeOffers(const RoomData& lowest) {
  // Tried from left to right, stopping at the first that answers true; the plain notice is the
  // last resort.
  if (showPendingZhuanYun() || showRelief() || showBrokeCharge(lowest)) return;
  showBrokeNotice(lowest);
}

// The result says that an offer is pending, not that a dialog opened: without an alert layer it is
// still true, and the callers skip their own offers.
bool GameRootLayerBase::showPendingZhuanYun() {
  const pf::Table offer = gMgr().getPackageManager()->getZhuanYunPackageAlertInfo();
  if (offer.is_null()) return false;
  if (auto alerts = getAlertRootLayer()) PackageAlertOpeners(*alerts).showZhuanYunPackageAlertLayer(offer, nullptr);
  return true;
}

// Needs a game manager, whose gold picks the target room. The answer is true for any non-null
// room, even when no dialog could be added.
bool GameRootLayerBase::showForceUpRoom(const RoomData* room) {
  if (!room) return false;
  auto alerts = getAlertRootLayer();
  auto dialog = alerts ? alerts->addAlertLayerWithConfig(AlertId::kForceUpRoom) : nullptr;
  if (dialog) {
    // If no room of the hall fits the gold, the dialog stays open without its roomData field.
    if (const RoomData* target = gMgr().getRoomManager()->getRoomWithHallIdAndGold(room->getHallId(), gameManager_->getSelfGold())) {
      dialog->setField("roomData", target->toTable());
    }
  }
  return true;
}

void GameRootLayerBase::upRoom(const RoomData* room, bool startAfter) {
  // Forgotten even when the room turns out to be null, so an old choice cannot outlive the
  // attempt.
  if (gameManager_) gameManager_->setCanUpRoomData(nullptr);
  if (!room || !gameManager_) return;
  // The room is read again below for the banner, so the pointer must stay valid across this call.
  gameManager_->enterRoomWithData(room, false);
  reloadData();
  // The next round starts by itself after the banner, so the start item is taken away meanwhile.
  if (startAfter && uiLayer_->getStartMenu()) uiLayer_->getStartMenu()->hideItem();
  // The index is the room id less ten times the hall id: room 32 of hall 3 gives 2.
  auto banner = SeatUpRoomAnimateNode::create(roomIndex(*room));
  if (!banner) {
    // With no banner there is no callback to wait for, so the round has to be started here.
    if (startAfter) startNextRound();
    return;
  }
  addChild(banner, kRoomBannerZ);
  banner->play([this, startAfter] {
    if (startAfter && !isExited_) startNextRound();
  });
}

// Unlike upRoom, this never starts a round, so a missing banner needs no substitute step.
void GameRootLayerBase::downRoom(const RoomData* room) {
  if (gameManager_) gameManager_->setCanUpRoomData(nullptr);
  if (!room || !gameManager_) return;
  gameManager_->enterRoomWithData(room, false);
  reloadData();
  if (auto banner = SeatDownRoomAnimteNode::create(roomIndex(*room))) {
    addChild(banner, kRoomBannerZ);
    banner->play();
  }
}

void GameRootLayerBase::startNextRound() { uiLayer_->startGame(); }

// ---- the more menu's entries ----

void GameRootLayerBase::moreMenuDidClickedExit() {
  // Leaving is the controlling screen's job; a controller that is not a ScreenContext leaves the
  // tap without effect.
  if (auto screen = TargetRef(getController()).as<ScreenContext>()) screen->backOnClicked();
}

// Single play has no auto-play from the menu; elsewhere every tap with a round is counted.
void GameRootLayerBase::moreMenuDidClickedHost(GameUiLayerBase& /*overlay*/) {
  const auto seat = getSeatData();
  if (!seat || !gameManager_ || gameManager_->getIsSingle()) return;
  const int uid = gameManager_->getSelfUid();
  if (seat->getIsPlayingWithUid(uid)) {
    if (seatLayer_) {
      // Hidden before the request goes out, so the choices of a manual turn do not stay open while
      // auto-play is being asked for.
      seatLayer_->hideGroupNode();
      seatLayer_->hideActionMenu();
    }
    gMgr().getSeatManager()->requestHost(uid);
  } else if (auto toasts = getToastRootLayer()) {
    toasts->addToast(kHostOnlyInPlayToast);
  }
  if (STManager* statistics = gVKSTMgr()) statistics->stLESeatAutoClicked();
}

void GameRootLayerBase::moreMenuDidClickedSetting(GameUiLayerBase& /*overlay*/) {
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  auto dialog = newSettingLayer();
  alerts->pushAlertLayer(dialog);
}

// ---- the chat, rules and running-settlement buttons ----

void GameRootLayerBase::biaoqingOnClicked(VKButton& /*button*/) { uiLayer_->showChatAlertLayer(); }

void GameRootLayerBase::questionOnClicked() {
  uiLayer_->showRulesAlertLayer();
  const RoomData* room = gameManager_ ? gameManager_->getRoomData() : nullptr;
  // Room id 0 is reported when the player is in no room.
  gMgr().getSTManager()->stLEGameRuleClicked(room ? room->getRoomId() : 0);
}

void GameRootLayerBase::jiesuanOnClicked() {
  if (!getSeatData()) {
    toast(kNoRoundSettleToast);
    return;
  }
  if (auto alerts = getAlertRootLayer())
    TableAlertOpeners(*alerts).showRealTimeSettle(gameManager_ ? gameManager_->getModeType().value_or(0) : 0);
}

std::shared_ptr<GameSettingLayer> GameRootLayerBase::newSettingLayer() { return GameSettingLayer::create(); }

// ---- the player card and the equipment dialog ----

namespace {

// The node's box on screen, so that a dialog can open beside it whatever the table's scale.
pf::Rect worldRect(const pf::Node& node) {
  const pf::Size size = node.getContentSize();
  // Converting both corners carries the table's scale into the size: a node of 100 by 100 on a
  // table scaled to 0.5 gives a box of 50 by 50. A mirrored node would give a negative width or
  // height.
  const pf::Vec2 lower = node.convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Vec2 upper = node.convertToWorldSpace(pf::Vec2(size.width, size.height));
  return pf::Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
}

}  // namespace

void GameRootLayerBase::headNodeDidClicked(GameHeadNode& head) {
  if (!head.getData()) return;
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  auto card = newPlayerInfoAlertLayer(head.getData());
  if (!card) return;
  // Set before the push, so the card knows its place by the time it is shown.
  card->setHeadCellRect(worldRect(head));
  alerts->pushAlertLayer(card);
}

std::shared_ptr<SeatPlayerInfoAlertLayer> GameRootLayerBase::newPlayerInfoAlertLayer(std::shared_ptr<SeatPlayerData> player) {
  const bool single = gameManager_ && gameManager_->getIsSingle();
  return SeatPlayerInfoAlertLayer::create(std::move(player), single);
}

void GameRootLayerBase::zhuangbeiOnClicked(VKButton& /*button*/) {
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  // Made under AlertId::kEquipInfo, the id by which reloadEquip finds the open dialog to refresh
  // it.
  if (auto dialog = AlertViewRegistry::createView("EquipInfoAlertLayer", {AlertId::kEquipInfo, pf::Table::object(), nullptr})) {
    alerts->pushAlertLayer(dialog);
  }
}

std::shared_ptr<SeatPlayerCardsData> GameRootLayerBase::getChargingCards() const {
  const auto seat = getSeatData();
  if (!seat) return nullptr;
  const int uid = seat->getSelfUid();
  auto cards = seat->getPlayerCardsDataWithUid(uid);
  // Own player data is required too, so a non-null result proves that the manager, the round and
  // that data exist. The callers below rely on this and use them unchecked.
  if (!seat->getPlayerDataWithUid(uid) || !cards || cards->getChargeStatus() != ChargeStatus::kCharge) return nullptr;
  return cards;
}

void GameRootLayerBase::handleOnChangeChargeStatus() {
  reloadData();
  if (!getChargingCards()) return;
  const auto seat = getSeatData();
  const int uid = seat->getSelfUid();
  // A seat on auto-play gets no dialog: the loss is confirmed at once, without a gold amount.
  if (seat->getIsHostWithUid(uid)) {
    gMgr().getSeatManager()->requestConfirmLose(uid, true, std::nullopt);
    return;
  }
  // Raised before the relief offer opens, so that closeRelief can tell this case apart and go on
  // to the surrender dialog. It is lowered again when no relief was shown.
  chargeingShowRelief_ = true;
  if (showRelief()) return;
  chargeingShowRelief_ = false;
  auto alerts = getAlertRootLayer();
  if (!gameManager_->getRoomData() || (alerts && alerts->getAlertLayerWithId(AlertId::kXueZhanBroke))) return;
  // The turn's countdown stops now, ahead of the 2 s wait for the dialog.
  if (seatLayer_) seatLayer_->stopActionTick();
  NodeHelpers::performWithDelay(*this, [this] {
    if (!isExited_) openSurrender();
  }, kSurrenderDelay);
}

void GameRootLayerBase::openSurrender() {
  auto alerts = getAlertRootLayer();
  const RoomData* room = gameManager_ ? gameManager_->getRoomData() : nullptr;
  // Checked again because the room may be gone, or the same dialog may have been opened, during
  // the wait; closeRelief also comes here directly.
  if (!alerts || !room || alerts->getAlertLayerWithId(AlertId::kXueZhanBroke)) return;
  TableAlertOpeners(*alerts).showSurrenderAlert(room->toTable());
}

// A record that is no object, or that names no known room, is ignored. Without a hall id the room
// is looked up by its room id alone.
void GameRootLayerBase::upRoom(const pf::Table& room, bool startNext) {
  if (!room.is_object()) return;
  const std::optional<int> hallId = pf::TableReader::wholeField(room, "hallId");
  const std::optional<int> roomId = pf::TableReader::wholeField(room, "roomId");
  auto rooms = gMgr().getRoomManager();
  const RoomData* target =
      hallId ? rooms->getRoomWithHallIdAndRoomId(hallId, roomId) : rooms->getRoomWithRoomId(roomId);
  if (target) upRoom(target, startNext);
}

void GameRootLayerBase::resetStartMenu() {
  if (uiLayer_) uiLayer_->resetStartMenu();
}

// False only when there is no user data; true does not mean that a dialog followed.
bool GameRootLayerBase::closeRelief() {
  const auto profile = gMgr().getUserManager()->getUserData();
  if (!profile) return false;
  if (!getChargingCards()) return true;
  const RoomData* room = gameManager_->getRoomData();
  if (!room) return true;
  // The flag is used up here, so a later close outside the charge flow leads to the gold dialog
  // instead.
  if (chargeingShowRelief_) {
    chargeingShowRelief_ = false;
    openSurrender();
  } else if (auto alerts = getAlertRootLayer()) {
    // The amount passed is what the player lacks for the room's minimum: a minimum of 1000 with
    // 300 gold gives 700.
    PayAlertOpeners(*alerts).showGoldNotenough(room->toTable(), room->getMin() - profile->getGold());
  }
  return true;
}

bool GameRootLayerBase::showQuickRecharge(int alertId, const std::shared_ptr<const GoodsData>& goods,
                                          const std::string& reason) {
  auto alerts = getAlertRootLayer();
  return goods && alerts && PayAlertOpeners(*alerts).showQuickRechargeAlertWithConfigId(alertId, goods, reason);
}

void GameRootLayerBase::toast(const std::string& text) {
  if (auto toasts = getToastRootLayer()) toasts->addToast(text);
}

void GameRootLayerBase::checkChargeStatus() {
  if (!getChargingCards()) return;
  const auto seat = getSeatData();
  const int uid = seat->getSelfUid();
  const long long confirm = seat->getPlayerDataWithUid(uid)->getConfirmGold();
  // Nothing left to confirm means giving up: an amount of 0 sends true with 0, while 500 sends
  // false with 500.
  gMgr().getSeatManager()->requestConfirmLose(uid, confirm <= 0, confirm);
}

}  // namespace mj
