/*
 * Lets a developer run a local mahjong round and act for each seat in it. The seat manager holds
 * the round; reloadData takes a shared pointer to it and rebuilds one row per hand, or shows the
 * start panel when there is none. Entering a single-play room installs a round, the start button
 * has the mode manager start it, and published events drive the redraws. Row clicks arrive through
 * the testPlayerCardsNode callbacks and leave through act as requests to the seat manager. A win
 * or a draw stops the robots and drops the round there, while seatData_ and the rows last until
 * the next reload.
 */
#include "devtools/TestGameLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/engine/Director.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/LayerColor.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/Log.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/VKData.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/seat/SeatWillAction.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/seat/TPSettleLayerBase.h"
#include "ui/views/game/table/SeatEndAnimateNode.h"

namespace mj {

namespace {
using namespace MjAction;
constexpr float kModeButtonGap = 80;
constexpr float kMarkerTravel = 100;
constexpr float kMarkerTime = 0.5f;
// buildStartPanel wires these by position: 0 and 2 are the single-play modes, 1 and 3 are
// disabled. A new order needs new indices there.
const char* const kModeTitles[] = {"二人单机", "二人联机", "四人单机", "四人联机"};

std::shared_ptr<SeatManager> seatManager() { return gMgr().getSeatManager(); }
}  // namespace

// The whole text must be one finite number: strtod leaves end at the first character it cannot
// read, which has to be the terminator. "2.5" gives 2.5, while "2.5s", "nan" and an empty box
// count as 0 and so come out as 0.1, as "-3" does.
float TestGameLayer::delayOf(const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (text.empty() || !end || *end != '\0' || !std::isfinite(value)) value = 0;
  return value < kMinAiDelay ? kMinAiDelay : static_cast<float>(value);
}

// A missing key, a value that is no number or data that is no object gives 1, and a stored 0.02 is
// raised to 0.1. The object check comes first so that find runs on an object only.
float TestGameLayer::storedDelay() {
  const pf::Table& data = VKData();
  auto found = data.is_object() ? data.find(kAiDelayTime) : data.end();
  const double value = data.is_object() && found != data.end() && found->is_number() ? found->get<double>() : 1.0;
  return value < kMinAiDelay ? kMinAiDelay : static_cast<float>(value);
}

// reloadData uses the rows node, the start panel, the start button and the remain label without
// null checks, so all of them are built before it is called.
void TestGameLayer::buildContent() {
  listen();
  // From back to front the z orders are background 1, rows 2, controls 3, marker 4 and the
  // drawn-game banner 5.
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto background = pf::LayerColor::create(pf::Color4B(20, 24, 30, 255), screen.width, screen.height);
  addChild(background, 1);
  rowsNode_ = std::make_shared<pf::Node>();
  addChild(rowsNode_, 2);
  startPanel_ = std::make_shared<pf::Node>();
  addChild(startPanel_, 3);
  remainLabel_ = pf::Text::create(kRemainPrefix, "", 24);
  remainLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  remainLabel_->setPosition(screen.width / 2, screen.height - 24);
  addChild(remainLabel_, 3);
  buildStartPanel();
  buildDelayRow();
  reloadData();
  // With a round already in place on opening, the robots are started from here, since
  // onPublishStart runs only when a start is published.
  if (seatManager()->getSeatData()) {
    NodeHelpers::performWithDelay(*this, [] { sendMsg(EVENT_START_GAMEAI); }, kStartAiDelay);
  }
  addMarker();
}

// The handlers capture this as a plain pointer, so they must not outlive the layer;
// onExitTransitionStart unregisters them. Four events only redraw, a start also wakes the robots,
// and the last action decides whether the round is over.
void TestGameLayer::listen() {
  const auto reload = [this](const std::string&, const BusPayload&) { reloadData(); };
  for (const char* name : {EVENT_PUBLISH_HOST, EVENT_PUBLISH_NOHOST, EVENT_PUBLISH_READY, EVENT_PUBLISH_SETTLE}) {
    regMsg(this, reload, name);
  }
  regMsg(this, [this](const std::string&, const BusPayload&) { onPublishStart(); }, EVENT_PUBLISH_START);
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    // The payload may hold no action; a null then goes on and onPublishLastAction treats it as a
    // plain redraw.
    const auto* action = msg.getObject<SeatActionDataPtr>();
    onPublishLastAction(action ? *action : nullptr);
  }, EVENT_PUBLISH_LAST_ACTION);
  regMsg(this, [this](const std::string&, const BusPayload&) { onPublishFlow(); }, EVENT_PUBLISH_FLOW);
}

void TestGameLayer::buildStartPanel() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The layer owns the buttons and they own their listeners, so a strong pointer in a listener
  // would form a cycle that keeps the layer alive.
  std::weak_ptr<TestGameLayer> weak = self<TestGameLayer>();
  for (int i = 0; i < 4; ++i) {
    auto button = getButton(kModeTitles[i], 30);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The offsets from the centre are 80 * (1.5 - i): 120, 40, -40 and -120, which centres the
    // four buttons as a block.
    button->setPosition(screen.width / 2, screen.height / 2 + kModeButtonGap * (1.5f - static_cast<float>(i)));
    startPanel_->addChild(button);
    modeButtons_.push_back(button);
  }
  modeButtons_[0]->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->enterP2Game(); });
  modeButtons_[2]->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->enterP4Game(); });
  modeButtons_[1]->setEnabled(false);
  modeButtons_[3]->setEnabled(false);
  startButton_ = getButton(kStartTitle, 30);
  startButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  startButton_->setPosition(screen.width / 2, screen.height / 2);
  startButton_->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->startOnClicked(); });
  startButton_->setVisible(false);
  // The button is a child of the layer, not of startPanel_, because reloadData hides the panel
  // just when a round without hands needs this button.
  addChild(startButton_, 3);
}

void TestGameLayer::buildDelayRow() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  TestInputRow row = newInput("AI间隔", 90, "");
  delayBox_ = row.input;
  delayBox_->setMaxLength(kDelayMaxLength);
  char text[32];
  std::snprintf(text, sizeof text, "%g", storedDelay());
  delayBox_->setText(text);
  // The title and the box end just right of the centre, the button follows them.
  row.node->setPosition(screen.width / 2 - 150, 20);
  addChild(row.node, 3);
  delayButton_ = getButton("确定", 26, 100, kRowHeight);
  delayButton_->setAnchorPoint(pf::Vec2(0, 0));
  delayButton_->setPosition(screen.width / 2 + 30, 20);
  std::weak_ptr<TestGameLayer> weak = self<TestGameLayer>();
  delayButton_->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->delayOnClicked(); });
  addChild(delayButton_, 3);
}

void TestGameLayer::addMarker() {
  if (auto screen = app() ? app()->getScreen() : nullptr) {
    screen->addPlist(std::string("res/") + PlistResConfig::TABLE_PUBLIC_PLIST);
  }
  marker_ = pf::Sprite::create("#table_middle_grow_shang.png");
  marker_->setPosition(60, 100);
  addChild(marker_, 4);
  using namespace pf;
  // The two relative moves cancel out, so the marker swings between x 60 and x 160 once a second
  // without drifting.
  marker_->runAction(RepeatForever::create(Sequence::create(
      {MoveBy::create(kMarkerTime, Vec2(kMarkerTravel, 0)), MoveBy::create(kMarkerTime, Vec2(-kMarkerTravel, 0))})));
}

// Brings the view in line with the seat manager's round and can be called at any time after
// buildContent. Rows are thrown away and rebuilt, so a row pointer kept from before a reload no
// longer belongs to the view.
void TestGameLayer::reloadData() {
  // A reload cancels a pending ting choice, so the next card clicked is a discard again.
  isTing_ = false;
  seatData_ = seatManager()->getSeatData();
  if (!seatData_) {
    rowsNode_->setVisible(false);
    startButton_->setVisible(false);
    startPanel_->setVisible(true);
    return;
  }
  rowsNode_->removeAllChildren();
  rows_.clear();
  rowsNode_->setVisible(true);
  startPanel_->setVisible(false);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const float rowHeight = screen.height / 5;
  const auto target = self<TestGameLayer>();
  for (const auto& hand : seatData_->getPlayerCardsDataArr()) {
    auto row = std::dynamic_pointer_cast<TestPlayerCardsNode>(ViewRegistry::createView("test.TestPlayerCardsNode"));
    if (!row) continue;
    row->setContentSize(pf::Size(screen.width, rowHeight));
    row->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // rows_.size() is the number of rows placed so far, so a hand whose view could not be created
    // leaves no gap. On a screen 720 high a row takes 144 and the centres lie at 640, 496, 352 and
    // 208.
    row->setPosition(screen.width / 2, screen.height - kRowTop - rowHeight * static_cast<float>(rows_.size()));
    row->setTarget(target);
    row->setData(hand);
    rowsNode_->addChild(row);
    rows_.push_back(row);
  }
  // No rows means the round is installed but not dealt yet, which is when the start button is
  // wanted.
  startButton_->setVisible(rows_.empty());
  remainLabel_->setString(kRemainPrefix + std::to_string(seatData_->getRemainCount()));
}

void TestGameLayer::enterP2Game() { enterSingleGame(k2SingleHall); }

void TestGameLayer::enterP4Game() { enterSingleGame(k4SingleHall); }

// Looks up a room by hall and the user's beans, enters it through the mode manager, then builds a
// round from the resulting record. Each lookup may give null, and round stays null if the room,
// the record or the variant is missing.
void TestGameLayer::enterSingleGame(int hallId) {
  RoomData* room = gMgr().getRoomManager()->getRoomWithHallIdAndGold(hallId, gMgr().getUserManager()->getBean());
  std::shared_ptr<SeatData> round;
  if (room) {
    // The mode manager keeps the room record that its start request deals from.
    auto single = gMgr().getGameSingleManager();
    single->enterRoomWithData(room, false);
    const auto& record = single->getGameRoomData();
    const pf::Table roomTable = record ? record->getRoom() : pf::Table();
    // The players go with the round: installing it hands its players back to the mode manager.
    pf::Table players = pf::Table::array();
    if (const auto* list = record ? record->getPlayerDataArr() : nullptr) {
      // Each player is written out as a table, so the new round is created from data and not from
      // the mode manager's player objects.
      for (const auto& player : *list) players.push_back(player->toTable());
    }
    if (const SeatVariant* variant = record ? SeatManager::getSeatDataClassWithGameRoomData(*record) : nullptr) {
      round = variant->create(pf::Table{{"room", roomTable}, {"players", players}});
    }
  }
  if (!round) print_manager("TestGameLayer: no round for hall %d", hallId);
  // reloadData reads the round back from the seat manager, so it has to be installed there first.
  seatManager()->setSeatData(round);
  ownsRound_ = round != nullptr;
  reloadData();
  startPanel_->setVisible(false);
}

void TestGameLayer::startOnClicked() {
  gMgr().getGameSingleManager()->startGame();
  // Hidden at once, so a second tap cannot ask for another start; a later reload shows it again if
  // there are still no hands.
  startButton_->setVisible(false);
}

void TestGameLayer::delayOnClicked() {
  const float delay = delayOf(delayBox_->getText());
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", delay);
  delayBox_->setText(text);
  std::snprintf(text, sizeof text, "设置了AI延迟时间: %.1f 秒", delay);
  toast(text);
  // The keyed write below needs an object, so anything else is replaced by an empty one first.
  if (!VKData().is_object()) VKData() = pf::Table::object();
  VKData()[kAiDelayTime] = delay;
  saveVKDataLater();
}

void TestGameLayer::onPublishStart() {
  reloadData();
  NodeHelpers::performWithDelay(*this, [] { sendMsg(EVENT_START_GAMEAI); }, kStartAiDelay);
}

// On a win the order matters: showSettle asks the seat manager for the round's end and reloadData
// asks it for the round, so both come before dropRound. After the drop, reloadData would show the
// start panel in place of the final hands.
void TestGameLayer::onPublishLastAction(const SeatActionDataPtr& action) {
  if (action && action->isWinAction()) {
    sendMsg(EVENT_STOP_GAMEAI);
    showSettle();
    toast(kWinToast);
    reloadData();
    dropRound();
    return;
  }
  reloadData();
  // Nothing announces a drawn game: a round that ended without a winner is one.
  if (seatData_ && seatData_->getStatus() == kSeatEnd && seatData_->getIsFlow()) onPublishFlow();
}

void TestGameLayer::onPublishFlow() {
  sendMsg(EVENT_STOP_GAMEAI);
  auto banner = std::static_pointer_cast<SeatEndAnimateNode>(
      ViewRegistry::createView(SeatEndAnimateNode::kViewName, {pf::Table{{"image", ImageResConfig::TABLE_FONTS_LIUJU_PNG}}}));
  // The round is gone from the manager before the banner ends, so the reload in the callback finds
  // none and brings the start panel back. Until then the last rows stay visible behind the banner.
  dropRound();
  std::weak_ptr<TestGameLayer> weak = self<TestGameLayer>();
  banner->setCallBack([weak](SeatEndAnimateNode&) { if (auto s = weak.lock()) s->reloadData(); });
  addChild(banner, 5);
}

// Failures are caught and logged here so that the caller still gets to its toast, reload and
// dropRound. Without settlement data no dialog is opened.
void TestGameLayer::showSettle() {
  try {
    SeatRoundEnd* end = seatManager()->getRoundEnd();
    SeatLocalSettleDataPtr settle = end ? end->getLocalSettleData() : nullptr;
    const int wins = seatData_ ? seatData_->getCurWinsWithUid() : 0;
    if (!settle) return;
    auto dialog = TPSettleLayerBase::create(settle, wins);
    auto screen = app() ? app()->getScreen() : nullptr;
    auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
    if (!alerts) throw std::runtime_error("no dialog stack");
    alerts->pushAlertLayer(dialog);
    // With this layer as target, the dialog's share and continue clicks reach the settleLayer
    // callbacks below, which return to the start panel.
    dialog->setSettleTarget(self<TestGameLayer>());
    dialog->show(false, kSettleShowDelay);
  } catch (const std::exception& e) {
    print_manager("TestGameLayer: the settlement dialog failed: %s", e.what());
  }
}

// The first card of the round's last action, which the chow, peng and gang handlers match against
// a hand; null when there is no round or no last action.
CardDataPtr TestGameLayer::claimedCard() const {
  const SeatActionDataPtr& last = seatData_ ? seatData_->getLastActionData() : nullptr;
  return last ? last->getFirstCard() : nullptr;
}

// The uid comes from the row's hand, not from the logged-in user, which is how one developer can
// play every seat.
void TestGameLayer::act(TestPlayerCardsNode& node, int kind, const CardDataPtr& card, const PairDataPtr& pair) {
  const SeatPlayerCardsDataPtr& hand = node.getData();
  if (!seatData_ || !hand) return;
  if (auto action = SeatWillAction::createWillAction(seatData_.get(), hand->getUid(), kind, card, pair)) {
    seatManager()->requestAction(action);
  }
}

// Like the other handlers, this one touches the node before act and not after it, as the requested
// action may lead to a reload that discards the row.
void TestGameLayer::testPlayerCardsNodeDidClickedCard(TestPlayerCardsNode& node, const CardDataPtr& card) {
  node.hideAction();
  act(node, isTing_ ? kTing : kDiscard, card);
}

void TestGameLayer::testPlayerCardsNodeDidClickedChow(TestPlayerCardsNode& node) {
  node.hideAction();
  const SeatPlayerCardsDataPtr& hand = node.getData();
  const auto chows = hand ? hand->getChowArr(claimedCard()) : std::nullopt;
  // With several possible chows the first is taken; with none the pair is null and
  // createWillAction decides whether an action results.
  act(node, kChow, nullptr, chows && !chows->empty() ? chows->front() : nullptr);
}

void TestGameLayer::testPlayerCardsNodeDidClickedPeng(TestPlayerCardsNode& node) {
  node.hideAction();
  const SeatPlayerCardsDataPtr& hand = node.getData();
  act(node, kPeng, nullptr, hand ? hand->getPeng(claimedCard()) : nullptr);
}

void TestGameLayer::testPlayerCardsNodeDidClickedGang(TestPlayerCardsNode& node) {
  node.hideAction();
  const SeatPlayerCardsDataPtr& hand = node.getData();
  const auto kongs = hand ? hand->getGangArr(claimedCard()) : std::nullopt;
  act(node, kGang, nullptr, kongs && !kongs->empty() ? kongs->front() : nullptr);
}

// Requests nothing yet: the flag makes the next card click a kTing with that card instead of a
// kDiscard. Pass or a reload clears it.
void TestGameLayer::testPlayerCardsNodeDidClickedTing(TestPlayerCardsNode& node) {
  node.hideAction();
  isTing_ = true;
}

void TestGameLayer::testPlayerCardsNodeDidClickedDouble(TestPlayerCardsNode& node) {
  node.hideAction();
  act(node, kDouble);
}

void TestGameLayer::testPlayerCardsNodeDidClickedHu(TestPlayerCardsNode& node) {
  node.hideAction();
  act(node, kWin);
}

void TestGameLayer::testPlayerCardsNodeDidClickedPass(TestPlayerCardsNode& node) {
  node.hideAction();
  isTing_ = false;
  act(node, kPass);
}

void TestGameLayer::settleLayerDidClickedShare(SettleLayer& screen) {
  backToStart();
  screen.hide(true);
}

void TestGameLayer::settleLayerDidClickedContinue(SettleLayer& screen) {
  backToStart();
  screen.hide(true);
}

// Switches visibility only; the round itself was already dropped when the win was handled.
void TestGameLayer::backToStart() {
  rowsNode_->setVisible(false);
  startPanel_->setVisible(true);
}

// Leaves seatData_ and the rows alone, so the final hands stay on screen until reloadData runs.
void TestGameLayer::dropRound() {
  seatManager()->setSeatData(nullptr);
  ownsRound_ = false;
}

void TestGameLayer::onExitTransitionStart() {
  TestLayerBase::onExitTransitionStart();
  // Unregistering comes before the drop, so no event can make the leaving layer rebuild its rows.
  unregAllMsg(this);
  // A real table's round stays with its table; a round the runner dealt goes, robots and all.
  if (ownsRound_ && seatManager()->getSeatData()) {
    dropRound();
    sendMsg(EVENT_STOP_GAMEAI);
  }
}

}  // namespace mj
