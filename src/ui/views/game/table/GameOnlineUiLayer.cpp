/*
 * Runs the extras of the online table's overlay from bus messages, clicks and the base class's
 * calls. Layout builds the extra nodes with the corner ones hidden; entering the scene registers
 * the listeners, shows what the managers already hold and asks for treasure progress, and later
 * answers call the reload methods again. The managers keep the data, so a reload reads them afresh
 * instead of taking values from the message. Two flags carry state between calls: one pauses the
 * base reload while an award flies, the other keeps the rules button from being shifted twice.
 */
#include "ui/views/game/table/GameOnlineUiLayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "services/configs/DisplayConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/views/pay/PayTargets.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/game/table/SeatWinningTiles.h"
#include "table/games/GameManagerBase.h"
#include "services/models/item/AwardData.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/room/RoomData.h"
#include "services/models/room/RoomManager.h"
#include "services/models/treasure/TreasureManager.h"
#include "services/network/NetCode.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/ViewRegistry.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NumberFunctions.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/table/GameHeadNode.h"
#include "ui/views/game/table/GameOnlineStartMenuNode.h"
#include "ui/views/game/table/RankChangeTipNode.h"
#include "platform/engine/Director.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"

namespace mj {
namespace {


// A message counts as a success only if its data is an object holding a numeric "code" equal to
// NetCode::OK; a missing or non-numeric code is treated as a failure.
bool isOk(const BusPayload& msg) {
  const auto found = msg.data.is_object() ? msg.data.find("code") : msg.data.end();
  return msg.data.is_object() && found != msg.data.end() && found->is_number() && found->get<int>() == NetCode::OK;
}

}  // namespace

// ---- layout ----

void GameOnlineUiLayer::initLayout() {
  // The base layout runs before the additions, so during it the corner nodes are still null;
  // resetStartMenu checks for that.
  GameUiLayerBase::initLayout();
  addEquipButton();
  kehupaiBtn_ = addKehupaiButton();
  addCornerElements();
}

void GameOnlineUiLayer::addEquipButton() {
  equipBtn_ = ButtonHelper::createButtonWithType(kZhuanBeiBtn, "");
  if (!equipBtn_) return;
  // Anchored at the middle of its right side, so the button's right edge lies on the table's right
  // edge whatever its width.
  equipBtn_->setAnchorPoint(pf::Vec2(1, 0.5f));
  equipBtn_->setPosition(static_cast<float>(displayTable.right), static_cast<float>(displayTable.top) - kEquipBelowTop);
  equipBtn_->setClickedListener([this](VKButton& button, bool) {
    // The target is looked up at the click, not at layout, so a target set later still works; one
    // that is no GameUiLayerCallback leaves the click without effect.
    if (auto root = std::dynamic_pointer_cast<GameUiLayerCallback>(getTarget())) root->zhuangbeiOnClicked(button);
  });
  getTopLayer()->addChild(equipBtn_, kElementZ);
}

void GameOnlineUiLayer::addCornerElements() {
  // shared_from_this needs a shared_ptr that already owns the layer, so this cannot run from a
  // constructor.
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  luckyPackageNode_ = newLuckyPackageNode();
  luckyPackageNode_->setPosition(static_cast<float>(displayTable.left) + kLuckyLeft,
                                 static_cast<float>(displayTable.bottom) + kLuckyAboveBottom);
  luckyPackageNode_->setTarget(self);
  // Stays hidden until reloadLuckyPacakgeState finds something to offer.
  luckyPackageNode_->setVisible(false);
  luckyPackageNode_->playAnim();
  getTopLayer()->addChild(luckyPackageNode_, kElementZ);

  const pf::Vec2 corner(static_cast<float>(displayTable.left) + kCornerLeft,
                        static_cast<float>(displayTable.top) - kCornerBelowTop);
  treasureChestNode_ = newTreasureChestNode();
  treasureChestNode_->setPosition(corner.x, corner.y);
  treasureChestNode_->setTarget(self);
  treasureChestNode_->setNetworkCheck([this] { return checkNetword(); });
  // The chest and the rank-match panel both start hidden; the first reloadRankmatchInfo shows
  // exactly one of them.
  treasureChestNode_->setVisible(false);
  getTopLayer()->addChild(treasureChestNode_, kElementZ);

  rankmatchInfoNode_ = newRankmatchInfoNode();
  // Its frame (inside the button's pressed-scale margin) meets the table's corner.
  constexpr float margin = (GameRankmatchInfoNode::kWidth - GameRankmatchInfoNode::kFrameWidth) / 2;
  rankmatchInfoNode_->setAnchorPoint(pf::Vec2(0, 1));
  rankmatchInfoNode_->setPosition(static_cast<float>(displayTable.left) - margin, static_cast<float>(displayTable.top) + margin);
  // The panel compares this hall with the halls the player signed up in. Without a manager or a
  // room it gets 0. It is set only here, before the first resetData.
  const RoomData* room = getGameManager() ? getGameManager()->getRoomData() : nullptr;
  rankmatchInfoNode_->setHallId(room ? room->getHallId() : 0);
  rankmatchInfoNode_->setClickedListener([this](VKButton&, bool) { rankmatchInfoOnClicked(); });
  rankmatchInfoNode_->setVisible(false);
  getTopLayer()->addChild(rankmatchInfoNode_, kElementZ);
}

// These factories are virtual so that a derived table can supply its own nodes. addCornerElements
// uses the results at once, so an override must not return null.
TreasureChestNodePtr GameOnlineUiLayer::newTreasureChestNode() { return std::make_shared<TreasureChestNode>(); }
LuckyPackageNodePtr GameOnlineUiLayer::newLuckyPackageNode() { return std::make_shared<LuckyPackageNode>(); }
GameRankmatchInfoNodePtr GameOnlineUiLayer::newRankmatchInfoNode() {
  // Built by its view name; start-up checks that the name is registered, so the plain panel is
  // only a guard against a table without its panel.
  auto panel = std::dynamic_pointer_cast<GameRankmatchInfoNode>(ViewRegistry::createView(GameRankmatchInfoNode::kViewName));
  return panel ? panel : std::make_shared<GameRankmatchInfoNode>();
}

std::shared_ptr<GameStartMenuNode> GameOnlineUiLayer::newStartMenuNode() {
  return GameStartMenuNode::create<GameOnlineStartMenuNode>();
}

// ---- lifecycle ----

void GameOnlineUiLayer::onEnterTransitionFinish() {
  GameUiLayerBase::onEnterTransitionFinish();
  // Listeners come before getTreasureInfo, so its answer finds a handler. The rank-match panel is
  // loaded directly here, even after a rise, because otherwise neither it nor the chest would be
  // visible yet.
  registerListeners();
  reloadLuckyPacakgeState();
  getTreasureInfo();
  reloadRankmatchInfo();
}

void GameOnlineUiLayer::registerListeners() {
  // Registers under this layer as owner, which lets unregAllMsg(this) drop all of these handlers
  // together, and hides the message name that they do not need.
  const auto on = [this](const char* name, std::function<void(const BusPayload&)> handler) {
    regMsg(this, [handler = std::move(handler)](const std::string&, const BusPayload& msg) { handler(msg); }, name);
  };
  const auto reloadLuckyOnOk = [this](const BusPayload& msg) {
    if (isOk(msg)) reloadLuckyPacakgeState();
  };
  on(EVENT_PUBLISH_START, [this](const BusPayload&) { handleOnStart(); });
  on("responseTreasureInfo", [this](const BusPayload& msg) {
    if (isOk(msg)) reloadTreasureProgress();
  });
  on("responseTreasureAward", [this](const BusPayload& msg) { handleTreasureAward(msg); });
  // A payment result is judged by its order's status rather than by a code; a message without an
  // order is ignored.
  on(EVENT_XING_YUN_PACKAGE_PAY_RESULT, [this](const BusPayload& msg) {
    const OrderDataPtr order = PaymentTarget::getOrderOf(msg);
    if (order && order->getStatus() == OrderStatus::kPaySucceeded) reloadLuckyPacakgeState();
  });
  on(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD, reloadLuckyOnOk);
  on(EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD, reloadLuckyOnOk);
  on(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO, reloadLuckyOnOk);
  // Each of these answers can change what the panel shows, so they share one handler; failed
  // answers leave the panel as it is.
  for (const char* name : {EVENT_RESPONSE_RANKMATCH_GET_PROFILE, EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG,
                           EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG, EVENT_RESPONSE_RANKMATCH_SIGN_UP}) {
    on(name, [this](const BusPayload& msg) {
      if (isOk(msg)) reloadRankmatchUnlessRise();
    });
  }
  on(EVENT_ON_RANKMATCH_PROFILE_UPDATE, [this](const BusPayload&) { reloadRankmatchUnlessRise(); });
  on("settle_win_anim_showing", [this](const BusPayload&) { handleSettleWinAnimShowing(); });
}

void GameOnlineUiLayer::onExitTransitionStart() {
  // The handlers capture a raw this, so they are removed before the rest of the exit runs. The
  // manager's closed-settlement flag is cleared too, so it does not carry over from this layer.
  unregAllMsg(this);
  GameUiLayerBase::onExitTransitionStart();
  if (getGameManager()) getGameManager()->setIsCloseSettledLayer(false);
}

void GameOnlineUiLayer::handleOnStart() {
  rankmatchInfoNode_->hideTip();
  getTreasureInfo();
}

// ---- reloads and the winnable tiles ----

void GameOnlineUiLayer::reloadData(bool needDeal) {
  // The winnable-tiles button is refreshed even while an award flies; only the base reload is held
  // back. A held reload is not queued: finishTreasureAward makes one reload in its place.
  if (kehupaiBtn_) reloadKehupaiButton(*kehupaiBtn_, needDeal);
  if (showTreasure_) return;
  GameUiLayerBase::reloadData(needDeal);
}

bool GameOnlineUiLayer::checkNetword() {
  auto screen = TargetRef(getRootLayer().getController()).as<ScreenContext>();
  // A controller that is no ScreenContext has no check to ask and counts as connected.
  return !screen || screen->checkNetword();
}

void GameOnlineUiLayer::kehupaiOnClicked() {
  showOwnTingGroup(SeatWinningTiles::getShowTingPoints(false), false);
}

// ---- lucky package ----

void GameOnlineUiLayer::reloadLuckyPacakgeState() {
  auto packages = gMgr().getPackageManager();
  // The package shows while there are award turns to use or purchases left today, and glows only
  // for turns. With a limit of 3: no turns and 3 bought hides it, no turns and 2 bought shows it
  // without starting the glow, 1 turn and 3 bought shows it glowing. Missing turns or limit count
  // as 0.
  if (packages->getXingYunPackageAlertInfo().is_null()) return hideLuckyPackage();
  const int turns = packages->getXingYunPackageAwardTimes().value_or(0);
  const int limit = packages->getXingYunPackageBuyDayLimit().value_or(0);
  const int bought = packages->getXingYunPackageTodayBuyTimes();
  if (turns <= 0 && bought >= limit) return hideLuckyPackage();
  showLuckyPackage(turns > 0);
}

void GameOnlineUiLayer::showLuckyPackage(bool glow) {
  luckyPackageNode_->setVisible(true);
  if (glow) luckyPackageNode_->playGrowAnim();
}

void GameOnlineUiLayer::hideLuckyPackage() {
  luckyPackageNode_->setVisible(false);
  luckyPackageNode_->stopGrowAnim();
}

void GameOnlineUiLayer::luckyPackageNodeDidClicked(LuckyPackageNode& /*node*/) {
  // The offer is read again at the click, as it may have gone since the package was last shown.
  const pf::Table offer = gMgr().getPackageManager()->getXingYunPackageAlertInfo();
  if (offer.is_null()) return;
  if (auto alerts = getRootLayer().getAlertRootLayer())
    PackageAlertOpeners(*alerts).showXingYunPackageAlertLayer(offer, nullptr);
}

// ---- treasure chest ----

void GameOnlineUiLayer::getTreasureInfo() {
  gMgr().getTreasureManager()->requestTreasureInfo(getGameManager() ? std::optional<int>(getGameManager()->getSelfUid())
                                                                    : std::nullopt);
}

void GameOnlineUiLayer::reloadTreasureProgress() {
  auto treasure = gMgr().getTreasureManager();
  const int progress = treasure->getProgress().value_or(0);
  // Reaching the maximum already counts as done: with a maximum of 5, progress 5 opens the chest
  // and 4 shows the tip. Progress not yet known counts as 0.
  if (progress >= treasure->getMaxProgress()) {
    treasureChestNode_->setTaskDone();
  } else {
    treasureChestNode_->setTipsInfo(progress, treasure->getMaxProgress());
  }
}

void GameOnlineUiLayer::treasureChestNodeDidClicked(VKButton& /*button*/) {
  const RoomData* room = getGameManager() ? getGameManager()->getRoomData() : nullptr;
  // A room implies a manager, so the calls below may use the manager without another check.
  if (!room) return;
  const auto sent =
      gMgr().getTreasureManager()->requestTreasureAward(getGameManager()->getSelfUid(), room->getHallId(), room->getRoomId());
  // Once the request is out, the outcome arrives as "responseTreasureAward" and
  // handleTreasureAward finishes the claim.
  if (sent.sent) return;
  // No answer will come: the player hears why and may try again.
  toastText(sent.message);
  treasureChestNode_->rearmOpen();
}

void GameOnlineUiLayer::handleTreasureAward(const BusPayload& msg) {
  if (!isOk(msg)) {
    toastText(kTreasureFailedToast);
    // The chest goes back to its open look, so the player can claim again.
    treasureChestNode_->rearmOpen();
    return;
  }
  // isOk has already proved that the data is an object; an answer without "data" is passed on as
  // an empty award object.
  setTreasureAward(AwardData::create(msg.data.value("data", pf::Table::object())));
}

void GameOnlineUiLayer::setTreasureAward(const std::shared_ptr<AwardData>& award) {
  // Holds back base reloads during the flight, so the table does not show the result before the
  // items land. The timer lifts the pause after kTreasureGuard seconds even if the flight never
  // reports its end.
  showTreasure_ = true;
  NodeHelpers::performWithDelay(*treasureChestNode_, [this] { showTreasure_ = false; }, kTreasureGuard);
  // Without an award there is no flight and no finishTreasureAward; the timer alone ends the
  // pause.
  if (!award) {
    treasureChestNode_->enabledBox();
    return;
  }
  // Each item flies with its own icon from the chest to the own head; the last one ends the pause.
  std::weak_ptr<pf::Node> weakSelf = shared_from_this();
  treasureChestNode_->flyAward(*award, *getTopLayer(), treasureChestNode_->getPosition(), getHeadNodeCenter(kBottomIndex),
                               [weakSelf] {
                                 // The flight may end after the layer is gone or has left the
                                 // scene, so it holds only a weak pointer and checks both.
                                 auto self = std::dynamic_pointer_cast<GameOnlineUiLayer>(weakSelf.lock());
                                 if (self && !self->getIsExited()) self->finishTreasureAward();
                               });
}

void GameOnlineUiLayer::finishTreasureAward() {
  // The flag must fall first, or reloadData would return before the base reload.
  showTreasure_ = false;
  reloadData(false);
  getTreasureInfo();
}

pf::Vec2 GameOnlineUiLayer::getHeadNodeCenter(int direction) {
  const auto head = getHeadNode(direction);
  // With no head at that seat the point is the origin, so an award would fly there.
  if (!head) return pf::Vec2(0, 0);
  const pf::Size size = head->getContentSize();
  const pf::Vec2 anchor = head->getAnchorPoint();
  const pf::Vec2 at = head->getPosition();
  // Moves from the anchor to the middle, in the coordinates of the head's parent. For example, x
  // 50, anchor 0, width 100 and scale 0.8 give 50 + 0.5 * 100 * 0.8 = 90; an anchor of 0.5 adds
  // nothing.
  return pf::Vec2(at.x + (0.5f - anchor.x) * size.width * head->getScaleX(),
                  at.y + (0.5f - anchor.y) * size.height * head->getScaleY());
}

// ---- rank-match panel ----

bool GameOnlineUiLayer::isNeedShowRankmatch() const {
  return gMgr().getRankManager()->isNeedShowOnlineSeatRankmatchButton();
}

void GameOnlineUiLayer::reloadRankmatchInfo() {
  const bool show = isNeedShowRankmatch();
  rankmatchInfoNode_->setVisible(show);
  // Always the opposite of the panel, since both use the same corner.
  treasureChestNode_->setVisible(!show);
  if (show) rankmatchInfoNode_->resetData(gMgr().getRankmatchManager()->getSeatUIData());
  // The rules button stands right of the rank panel while it shows; otherwise it keeps its place.
  const auto& question = getQuestionButton();
  if (!question) return;
  // Reloads come with many messages; without the flag each one would push the button another 64 to
  // the right.
  if (show && !questionMoved_) {
    question->setPositionX(question->getPositionX() + kQuestionBesideRankPanel);
    questionMoved_ = true;
  }
  question->setVisible(true);
}

void GameOnlineUiLayer::reloadRankmatchUnlessRise() {
  // After a rise the panel keeps its old standing until the win animation has played;
  // handleSettleWinAnimShowing then reloads it.
  if (!gMgr().getRankmatchManager()->isUp()) reloadRankmatchInfo();
}

void GameOnlineUiLayer::resetStartMenu() {
  GameUiLayerBase::resetStartMenu();
  auto manager = getGameManager();
  if (!manager || !rankmatchInfoNode_) return;
  // The hint needs a closed settlement, a panel in use, seat data with status 1 and a room. In the
  // highest room it is hidden instead.
  if (manager->getIsCloseSettledLayer() && isNeedShowRankmatch()) {
    const pf::Table data = gMgr().getRankmatchManager()->getSeatUIData();
    const RoomData* room = manager->getRoomData();
    if (data.is_object() && data.value("status", 0) == 1 && room) {
      if (manager->isMaxRoom()) {
        rankmatchInfoNode_->hideTip();
      } else {
        rankmatchInfoNode_->showTip();
      }
    }
  }
  const auto& menu = getStartMenu();
  // A start menu that the base reset left hidden ends the hint and uses up the closed-settlement
  // flag, so the next reset does not bring the hint back by itself.
  if (menu && !menu->isVisible() && manager->getIsCloseSettledLayer()) {
    manager->setIsCloseSettledLayer(false);
    rankmatchInfoNode_->hideTip();
  }
}

void GameOnlineUiLayer::rankmatchInfoOnClicked() {
  auto matches = gMgr().getRankmatchManager();
  const RoomData* room = getGameManager() ? getGameManager()->getRoomData() : nullptr;
  const RankmatchModelDataPtr model = room ? matches->getModelDataWithHallId(room->getHallId()) : nullptr;
  // Opens the tab of the match held in this room's hall; without a room or such a match, the one
  // in the player's profile.
  const int tabId = model ? model->getTId() : matches->getProfileData()->getModelId();
  matches->clearRankUIData();
  if (auto alerts = getRootLayer().getAlertRootLayer()) RankmatchAlertOpeners(*alerts).showRankAlert(tabId);
}

void GameOnlineUiLayer::handleSettleWinAnimShowing() {
  auto matches = gMgr().getRankmatchManager();
  // Only a rise is celebrated, and only where the panel is visible to receive the tip.
  if (!isNeedShowRankmatch() || !matches->isUp()) return;
  auto toasts = getRootLayer().getToastRootLayer();
  if (!toasts) return;
  auto tip = RankChangeTipNode::create(matches->getUpRank().value_or(0), static_cast<int>(matches->getUpValue().value_or(0)));
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  tip->setPosition(visible.width / 2, visible.height - kWinTipBelowTop);
  toasts->addChild(tip, kWinTipZ);
  const pf::Size panel = rankmatchInfoNode_->getContentSize();
  // The panel and the tip have different parents, so the panel's centre is handed over in world
  // coordinates.
  const pf::Vec2 target = rankmatchInfoNode_->convertToWorldSpace(pf::Vec2(panel.width / 2, panel.height / 2));
  // The tip lives on the toast layer and may outlast the table.
  std::weak_ptr<pf::Node> weakSelf = shared_from_this();
  tip->playAnim(target.x, target.y, [weakSelf] {
    auto self = std::dynamic_pointer_cast<GameOnlineUiLayer>(weakSelf.lock());
    if (!self || self->getIsExited()) return;
    // The steps are chained: the tip reaches the panel, the panel plays its hit effect, and only
    // then does the new standing appear.
    self->rankmatchInfoNode_->playAnim([weakSelf] {
      if (auto layer = std::dynamic_pointer_cast<GameOnlineUiLayer>(weakSelf.lock()); layer && !layer->getIsExited()) {
        // Calls the plain reload, because reloadRankmatchUnlessRise would skip it while isUp still
        // holds.
        layer->reloadRankmatchInfo();
      }
    });
  });
}

void GameOnlineUiLayer::toastText(const std::string& text) {
  // Without a toast layer the text is dropped.
  if (auto toasts = getRootLayer().getToastRootLayer()) toasts->addToast(text);
}

}  // namespace mj
