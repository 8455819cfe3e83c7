/*
 * Keeps one set of marks per table direction and refreshes them from the seat data, while a
 * separate queue plays settlement amounts. initLayout builds the holders and nodes, and
 * resetGameRoomData then ties the nodes to the players' uids. Each resetSeatData works out afresh
 * what every direction shows, except during dealing, when reloads are ignored. Settlement batches
 * enter through showRealTimeSettleArr and are drained by playNext, with the callback of one seat's
 * number animation starting the next entry.
 */
#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"

#include <map>

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/GameRoomData.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/seat/SeatPlayerData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/Log.h"
#include "ui/views/game/table/SeatChargeStatusNode.h"
#include "ui/views/game/mjSiChuan/SeatGiveUpFlagNode.h"
#include "ui/views/game/mjSiChuan/SeatLackNode.h"
#include "ui/views/game/table/SeatLackingNode.h"
#include "ui/views/game/mjSiChuan/SeatRealTimeSettleAnimateNode.h"
#include "ui/views/game/mjSiChuan/SeatWinEndFlagNode.h"
#include "ui/views/game/mjSiChuan/SiChuanGuaFengAnim.h"
#include "ui/views/game/mjSiChuan/SiChuanXiaYuAnim.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

// Above the centre effects at depth 10, so a word is drawn over the wind and rain.
constexpr int kWordZ = 20;
// The marks stack below the running-settlement numbers.
constexpr int kLackHolderZ = 1, kStatusHolderZ = 1, kFlyHolderZ = 1;

constexpr const char* kZimoWord = "node_table_zimo_fonts";
constexpr const char* kHuWord = "node_table_hu_fonts";
constexpr const char* kGangWord = "node_table_gang_fonts";
constexpr const char* kAnGangWord = "node_table_angang_fonts";
constexpr const char* kHuPaiEvent = "show_hupai_anim";
constexpr const char* kShangPaiEvent = "show_shangpai_anim";

const float cx = static_cast<float>(displayTable.cx);
const float left = static_cast<float>(displayTable.left), right = static_cast<float>(displayTable.right);
const float bottom = static_cast<float>(displayTable.bottom), top = static_cast<float>(displayTable.top);

template <class T>
std::map<int, std::shared_ptr<T>> asUidMap(const std::map<int, std::shared_ptr<T>>& byDirection,
                                           const SeatManagerPlayerLayer::PlayerList& players) {
  return SeatManagerPlayerLayer::bindUid(byDirection, players);
}

// A node made once per direction at its spot under the holder; the spot names the node's centre.
template <class T, class Factory>
std::shared_ptr<T> placeOnce(std::map<int, std::shared_ptr<T>>& byDirection, int direction, const pf::NodePtr& holder,
                             const SiChuanSeatManagerPlayerLayer::Place& spot, Factory make) {
  // An existing node is returned untouched: the spot and the factory matter only on the first call
  // for a direction.
  if (auto found = byDirection.find(direction); found != byDirection.end()) return found->second;
  auto node = make(pf::Table{{"direction", direction}});
  // A failed creation is not stored, so the next call for this direction tries again.
  if (!node) return nullptr;
  node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  node->setPosition(spot.x, spot.y);
  node->setScale(spot.scale);
  if (holder) holder->addChild(node);
  byDirection[direction] = node;
  return node;
}


// The kongs and wins of a batch as one entry: per uid the status of its first row and the sum of
// its rows' amounts; the action of the last of them.
SiChuanSeatManagerPlayerLayer::Entry mergeEntry(const SiChuanSeatManagerPlayerLayer::Batch& rest) {
  SiChuanSeatManagerPlayerLayer::Entry entry;
  std::map<int, SiChuanRealTimeSettleData::Settle> byUid;
  for (const auto& record : rest) {
    // Set before the settles are checked, so a record without rows can still decide the entry's
    // action.
    entry.action = record->getAction();
    if (!record->getSettles()) continue;
    for (const auto& row : *record->getSettles()) {
      // try_emplace leaves an existing row alone, so the first status stays while the amounts add
      // up: rows of 200 and 100 for one uid become a single row of 300.
      auto [found, added] = byUid.try_emplace(row.uid, SiChuanRealTimeSettleData::Settle{row.uid, row.status, 0, {}});
      found->second.deltaGold += row.deltaGold;
    }
  }
  // Rows leave the map in ascending uid order, not in the order of the records.
  for (const auto& [uid, row] : byUid) entry.settles.push_back(row);
  return entry;
}

SiChuanSeatManagerPlayerLayer::Entry plainEntry(const SiChuanRealTimeSettleDataPtr& record) {
  // A record without settles becomes an entry with no rows, which still shows its word and voice.
  return {record->getAction(), record->getSettles().value_or(std::vector<SiChuanRealTimeSettleData::Settle>{})};
}

}  // namespace

void SiChuanSeatManagerPlayerLayer::initLayout(const Params& params) {
  SeatManagerPlayerLayer::initLayout(params);
  KitAtlas::addPlist("res/texture/table_sichuan.plist");
  initLackNode();
  // Creates the status holder that the next two calls put their nodes into, so it has to run
  // before them.
  initLackingNode();
  initChargeStatusNode();
  initGiveUpFlagNode();
  initCenterActionAnimateNode();
  initLackFlyAnimateNode();
  // Made last at the same depth, the numbers rise above every other mark of the overlay.
  initRealTimeSettleAnimateNode();
  // Moves the number nodes to this table's status spots, the same ones the choosing words and the
  // give-up flag use.
  for (const auto& [direction, node] : realTimeSettleAnimateNodeDirMap_) {
    const Place spot = getSeatStatusCenter(direction);
    node->setPosition(spot.x, spot.y);
    node->setScale(spot.scale);
  }
}

void SiChuanSeatManagerPlayerLayer::setIsDealing(bool isDealing) {
  if (getIsDealing() == isDealing) return;
  SeatManagerPlayerLayer::setIsDealing(isDealing);
  // Only the start of a deal clears the marks. When dealing ends, they stay empty until the next
  // resetSeatData fills them.
  if (!isDealing) return;
  hideLackNode();
  hideLackingNode();
  hideChargeStatusNode();
  hideGiveUpFlagNode();
}

void SiChuanSeatManagerPlayerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData,
                                                      bool isDealing) {
  SeatManagerPlayerLayer::resetGameRoomData(gameRoomData, isDealing);
  PlayerList players;
  // Without room data the list stays empty, and the uid maps are rebuilt from no players.
  if (const auto* list = gameRoomData ? gameRoomData->getPlayerDataArr() : nullptr) players = *list;
  realTimeSettleAnimateNodeUidMap_ = bindUid(realTimeSettleAnimateNodeDirMap_, players);
  lackNodeUidMap_ = asUidMap(lackNodeMap_, players);
  lackingNodeUidMap_ = asUidMap(lackingNodeMap_, players);
  chargeStatusNodeUidMap_ = asUidMap(chargeStatusNodeMap_, players);
  giveUpFlagNodeUidMap_ = asUidMap(giveUpFlagNodeMap_, players);
  lackFlyAnimateNodeUidMap_ = asUidMap(lackFlyAnimateNodeMap_, players);
  // Cleared first, so an empty bottom seat does not keep the uid of the player who left it.
  bottomUid_.reset();
  for (const auto& player : players) {
    if (player && player->getDirection() == kBottomIndex) bottomUid_ = player->getUid();
  }
}

pf::NodePtr SiChuanSeatManagerPlayerLayer::newRealTimeSettleAnimateNode(const pf::Table& /*params*/) {
  return SeatRealTimeSettleAnimateNode::create();
}

std::shared_ptr<SeatLackNode> SiChuanSeatManagerPlayerLayer::newLackNode(const pf::Table&) {
  return SeatLackNode::create();
}
std::shared_ptr<SeatLackingNode> SiChuanSeatManagerPlayerLayer::newLackingNode(const pf::Table&) {
  return SeatLackingNode::create();
}
std::shared_ptr<SeatChargeStatusNode> SiChuanSeatManagerPlayerLayer::newChargeStatusNode(const pf::Table&) {
  return SeatChargeStatusNode::create();
}
std::shared_ptr<SeatGiveUpFlagNode> SiChuanSeatManagerPlayerLayer::newGiveUpFlagNode(const pf::Table&) {
  return SeatGiveUpFlagNode::create();
}
std::shared_ptr<SeatWinEndFlagNode> SiChuanSeatManagerPlayerLayer::newWinEndFlagNode(const pf::Table&) {
  return SeatWinEndFlagNode::create();
}
std::shared_ptr<SeatLackFlyAnimateNode> SiChuanSeatManagerPlayerLayer::newLackFlyAnimateNode(const pf::Table& params) {
  // The start and end of the flight are fixed when the node is made; a missing direction falls
  // back to the bottom seat.
  const int direction = params.value("direction", kBottomIndex);
  return SeatLackFlyAnimateNode::create(getLackFlyAnimateNodeStartPos(direction), getLackFlyAnimateNodeEndPos(direction));
}

// ---- reloads ----

std::shared_ptr<SeatPlayerCardsData> SiChuanSeatManagerPlayerLayer::findHand(const HandMap& hands, int direction) {
  const auto found = hands.find(direction);
  return found == hands.end() ? nullptr : found->second;
}

void SiChuanSeatManagerPlayerLayer::resetSeatData(const SeatDataPtr& seatData, bool isDealing) {
  // Tests the stored dealing flag, not the argument, and returns before the base class sees the
  // data, so the common marks are not reloaded either.
  if (getIsDealing()) return;
  SeatManagerPlayerLayer::resetSeatData(seatData, isDealing);
  // With no seat data, the hands stay empty and the status stays none, which makes the four resets
  // below clear or hide their marks.
  HandMap hands;
  std::optional<int> status;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      if (hand) hands[hand->getDirection()] = hand;
    }
    status = seatData->getStatus();
  }
  resetLackNode(seatData, hands, status);
  resetLackingNode(seatData, hands, status);
  resetChargeStatusNode(seatData, hands, status);
  resetGiveUpFlagNode(seatData, hands, status);
}

void SiChuanSeatManagerPlayerLayer::resetLackNode(const SeatDataPtr& seatData, const HandMap& hands,
                                                  std::optional<int> status) {
  // showLack looks the mark up again through getLackNode. The direction is already in the map, so
  // nothing is inserted during this loop.
  for (const auto& [direction, mark] : lackNodeMap_) {
    const auto hand = findHand(hands, direction);
    std::optional<int> suit;
    // Other seats' choices stay secret until play begins.
    if (hand && (status != kSeatLack || hand->getUid() == seatData->getSelfUid())) suit = hand->getLack();
    showLack(direction, suit);
  }
}

void SiChuanSeatManagerPlayerLayer::showLack(int direction, std::optional<int> suit) {
  const auto mark = getLackNode(direction);
  if (!mark) return;
  // Suits count from 1 here; none, zero and negative values all mean that no mark is shown.
  const bool shown = mark->getLack().value_or(0) > 0;
  // Only the step from no mark to a suit flies. From none to 2 starts a flight and the mark is set
  // on landing, from 2 to 3 changes the mark at once, and from 2 to none clears it at once.
  if (!shown && suit.value_or(0) > 0) {
    const auto fly = getLackFlyAnimateNode(direction);
    if (!fly) return mark->setLack(suit);
    // A flight already under way lands with its own suit; this request is dropped by the node.
    std::weak_ptr<SeatLackNode> weak = mark;
    fly->playAnim(*suit, [weak, suit](SeatLackFlyAnimateNode&) {
      if (auto landed = weak.lock()) landed->setLack(suit);
    });
    return;
  }
  mark->setLack(suit);
}

void SiChuanSeatManagerPlayerLayer::resetLackingNode(const SeatDataPtr& seatData, const HandMap& hands,
                                                     std::optional<int> status) {
  const int selfUid = seatData ? seatData->getSelfUid() : kSelfRobotId;
  for (const auto& [direction, words] : lackingNodeMap_) {
    const auto hand = findHand(hands, direction);
    // The own seat chooses in the picker instead.
    const bool own = hand && (hand->getUid() == selfUid || hand->getUid() == kSelfRobotId);
    // A pause hides the words even while seats are still choosing; the first reload after the
    // pause brings them back if the phase has not changed.
    if (!getIsPause() && status == kSeatLack && hand && !own) words->show();
    else words->hide();
  }
}

void SiChuanSeatManagerPlayerLayer::resetChargeStatusNode(const SeatDataPtr&, const HandMap& hands,
                                                          std::optional<int> status) {
  for (const auto& [direction, words] : chargeStatusNodeMap_) {
    const auto hand = findHand(hands, direction);
    // Limited to the playing status, so the words go away on the first reload after the hand
    // leaves it, whatever the charge status says.
    if (status == kSeatPlaying && hand && hand->getChargeStatus() == ChargeStatus::kCharge) words->show();
    else words->hide();
  }
}

void SiChuanSeatManagerPlayerLayer::resetGiveUpFlagNode(const SeatDataPtr&, const HandMap& hands,
                                                        std::optional<int>) {
  for (const auto& [direction, flag] : giveUpFlagNodeMap_) {
    const auto hand = findHand(hands, direction);
    // Unlike the topping-up words, the flag ignores the seat status and follows the charge status
    // alone.
    flag->setVisible(hand && hand->getChargeStatus() == ChargeStatus::kGiveUp);
  }
}

void SiChuanSeatManagerPlayerLayer::hideLackNode() {
  // Goes straight to the mark instead of through showLack, as clearing needs no flight.
  for (const auto& [direction, mark] : lackNodeMap_) mark->setLack(std::nullopt);
}
void SiChuanSeatManagerPlayerLayer::hideLackingNode() {
  for (const auto& [direction, words] : lackingNodeMap_) words->hide();
}
void SiChuanSeatManagerPlayerLayer::hideChargeStatusNode() {
  for (const auto& [direction, words] : chargeStatusNodeMap_) words->hide();
}
void SiChuanSeatManagerPlayerLayer::hideGiveUpFlagNode() {
  for (const auto& [direction, flag] : giveUpFlagNodeMap_) flag->setVisible(false);
}

// ---- layout ----

void SiChuanSeatManagerPlayerLayer::initLackNode() {
  // The map is emptied first because placeOnce would otherwise return the old nodes and leave the
  // new holder empty. The holder is assigned before the loop because getLackNode calls this method
  // while there is none.
  lackNodeMap_.clear();
  lackNodeUidMap_.clear();
  lackHolder_ = pf::Node::create();
  addChild(lackHolder_, kLackHolderZ);
  for (int direction : getDirectionList()) getLackNode(direction);
}

void SiChuanSeatManagerPlayerLayer::initLackingNode() {
  lackingNodeMap_.clear();
  lackingNodeUidMap_.clear();
  // Kept when it already exists, since the charge and give-up marks are its children too.
  if (!statusHolder_) {
    statusHolder_ = pf::Node::create();
    addChild(statusHolder_, kStatusHolderZ);
  }
  for (int direction : getDirectionList()) getLackingNode(direction);
}

void SiChuanSeatManagerPlayerLayer::initChargeStatusNode() {
  chargeStatusNodeMap_.clear();
  chargeStatusNodeUidMap_.clear();
  // Relies on the status holder being there: placeOnce would still create and store the nodes
  // without it, but with no parent they would never be drawn.
  for (int direction : getDirectionList()) getChargeStatusNode(direction);
}

void SiChuanSeatManagerPlayerLayer::initGiveUpFlagNode() {
  giveUpFlagNodeMap_.clear();
  giveUpFlagNodeUidMap_.clear();
  for (int direction : getDirectionList()) getGiveUpFlagNode(direction);
}

void SiChuanSeatManagerPlayerLayer::initLackFlyAnimateNode() {
  lackFlyAnimateNodeMap_.clear();
  lackFlyAnimateNodeUidMap_.clear();
  flyHolder_ = pf::Node::create();
  addChild(flyHolder_, kFlyHolderZ);
  for (int direction : getDirectionList()) getLackFlyAnimateNode(direction);
}

void SiChuanSeatManagerPlayerLayer::initCenterActionAnimateNode() {
  // A second call does nothing, so effects still playing under the node are not lost.
  if (centerActionAnimateNode_) return;
  centerActionAnimateNode_ = pf::Node::create();
  // The table is centred on the screen, so the screen's middle is the table's.
  centerActionAnimateNode_->setPosition(cx, static_cast<float>(displayTable.cy));
  addChild(centerActionAnimateNode_, kCenterEffectZ);
}

pf::NodePtr SiChuanSeatManagerPlayerLayer::getCenterActionAnimateNode() {
  if (!centerActionAnimateNode_) initCenterActionAnimateNode();
  return centerActionAnimateNode_;
}

std::shared_ptr<SeatLackNode> SiChuanSeatManagerPlayerLayer::getLackNode(int direction) {
  // The first request for any direction builds the marks of all directions; placeOnce then simply
  // finds the wanted one.
  if (!lackHolder_) initLackNode();
  return placeOnce(lackNodeMap_, direction, lackHolder_, getLackNodeCenter(direction),
                   [this](const pf::Table& params) { return newLackNode(params); });
}

std::shared_ptr<SeatLackingNode> SiChuanSeatManagerPlayerLayer::getLackingNode(int direction) {
  return placeOnce(lackingNodeMap_, direction, statusHolder_, getLackingNodeCenter(direction),
                   [this](const pf::Table& params) { return newLackingNode(params); });
}

std::shared_ptr<SeatChargeStatusNode> SiChuanSeatManagerPlayerLayer::getChargeStatusNode(int direction) {
  return placeOnce(chargeStatusNodeMap_, direction, statusHolder_, getChargeStatusNodeCenter(direction),
                   [this](const pf::Table& params) { return newChargeStatusNode(params); });
}

std::shared_ptr<SeatGiveUpFlagNode> SiChuanSeatManagerPlayerLayer::getGiveUpFlagNode(int direction) {
  return placeOnce(giveUpFlagNodeMap_, direction, statusHolder_, getGiveUpFlagNodeCenter(direction),
                   [this](const pf::Table& params) {
                     auto flag = newGiveUpFlagNode(params);
                     // Starts hidden, because resetGiveUpFlagNode only switches visibility and may
                     // not run until later.
                     if (flag) flag->setVisible(false);
                     return flag;
                   });
}

std::shared_ptr<SeatLackFlyAnimateNode> SiChuanSeatManagerPlayerLayer::getLackFlyAnimateNode(int direction) {
  // Does the lookup itself instead of using placeOnce, because the node receives its start and end
  // places from the factory and must not be positioned here.
  if (auto found = lackFlyAnimateNodeMap_.find(direction); found != lackFlyAnimateNodeMap_.end()) {
    return found->second;
  }
  auto node = newLackFlyAnimateNode(pf::Table{{"direction", direction}});
  if (!node) return nullptr;
  if (flyHolder_) flyHolder_->addChild(node);
  lackFlyAnimateNodeMap_[direction] = node;
  return node;
}

SiChuanSeatManagerPlayerLayer::Place SiChuanSeatManagerPlayerLayer::getSeatStatusCenter(int direction) {
  // The side seats mirror each other: on a table from 0 to 1280 wide they sit at x 1078 and x 202.
  // Any direction other than bottom, right and top gets the left spot.
  switch (direction) {
    case kBottomIndex: return {cx, bottom + 242, 1};
    case kRightIndex: return {right - 202, bottom + 376, 1};
    case kTopIndex: return {cx, top - 112, 1};
    default: return {left + 202, bottom + 376, 1};
  }
}

SiChuanSeatManagerPlayerLayer::Place SiChuanSeatManagerPlayerLayer::getLackNodeCenter(int direction) {
  // Shared by all instances and never emptied, so the head box of a direction has to stay the same
  // for as long as the program runs.
  static std::map<int, Place> placed;
  if (auto found = placed.find(direction); found != placed.end()) return found->second;
  const HeadNodeRect head = getHeadNodeRect(direction);
  // The head box's top-left corner, nudged in by ten head-scaled points each way.
  return placed[direction] = {head.x + 10 * head.scale, head.y + head.height - 10 * head.scale, head.scale};
}

SiChuanSeatManagerPlayerLayer::Place SiChuanSeatManagerPlayerLayer::getLackFlyAnimateNodeStartPos(int direction) {
  Place start = getSeatStatusCenter(direction);
  // Only the scale differs from the status spot; the flight starts enlarged, most of all for the
  // bottom seat.
  switch (direction) {
    case kBottomIndex: start.scale = 1.4f; break;
    case kTopIndex: start.scale = 1.2f; break;
    default: start.scale = 1.3f; break;
  }
  return start;
}

SiChuanSeatManagerPlayerLayer::Place SiChuanSeatManagerPlayerLayer::getLackFlyAnimateNodeEndPos(int direction) {
  Place end = getLackNodeCenter(direction);
  // Replaces the mark's own scale: the flight ends at the mark's centre, but at 0.35 of the head's
  // scale, for example 0.28 for a head at 0.8.
  end.scale = 0.35f * getHeadNodeRect(direction).scale;
  return end;
}

// ---- effects ----

void SiChuanSeatManagerPlayerLayer::addCenterEffect(const pf::NodePtr& effect) {
  // The wind effect's create returns null when its layout file is missing; the action then goes on
  // without the effect.
  if (!effect) return;
  getCenterActionAnimateNode()->addChild(effect);
}

void SiChuanSeatManagerPlayerLayer::playGuaFengAnim() { addCenterEffect(SiChuanGuaFengAnim::create()); }

void SiChuanSeatManagerPlayerLayer::playXiaYuAnim() { addCenterEffect(SiChuanXiaYuAnim::create()); }

void SiChuanSeatManagerPlayerLayer::showSiChuanWin(const SeatDataPtr& seatData, const char* word, int uid) {
  playWord(uid, word);
  // Every win flashes the winner's won tile; the discarder's discard does not flash here.
  sendSideEvent(seatData, kHuPaiEvent, uid, pf::Table{{"isSiChuanGame", true}});
}

void SiChuanSeatManagerPlayerLayer::showDrawWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid) {
  // Only a self-drawn win has its own word. The three other wins below share one word and ignore
  // the uid of the player who gave the tile.
  showSiChuanWin(seatData, kZimoWord, uid);
}

void SiChuanSeatManagerPlayerLayer::showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                           int) {
  showSiChuanWin(seatData, kHuWord, uid);
}

void SiChuanSeatManagerPlayerLayer::showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                             int) {
  showSiChuanWin(seatData, kHuWord, uid);
}

void SiChuanSeatManagerPlayerLayer::showChowWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid, int) {
  showSiChuanWin(seatData, kHuWord, uid);
}

void SiChuanSeatManagerPlayerLayer::showChowGangAction(const SeatDataPtr& seatData, const ActionPtr&, int uid, int) {
  playWord(uid, kGangWord);
  playGuaFengAnim();
  // Sent without a tile, unlike the added kong below, which names the one it was made with.
  sendSideEvent(seatData, kShangPaiEvent, uid);
}

void SiChuanSeatManagerPlayerLayer::showMingGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData,
                                                       int uid) {
  playWord(uid, kGangWord);
  playGuaFengAnim();
  pf::Table extra = pf::Table::object();
  // The listener flashes the meld holding this tile (the pung the kong was added to).
  if (const auto tile = actionData ? actionData->getFirstCard() : nullptr) extra["card"] = tile->getId();
  sendSideEvent(seatData, kShangPaiEvent, uid, std::move(extra));
}

void SiChuanSeatManagerPlayerLayer::showAnGangAction(const SeatDataPtr& seatData, const ActionPtr&, int uid) {
  playWord(uid, kAnGangWord);
  // A concealed kong gets rain, where the two exposed kinds get wind.
  playXiaYuAnim();
  sendSideEvent(seatData, kShangPaiEvent, uid);
}

std::optional<std::size_t> SiChuanSeatManagerPlayerLayer::getWaitPlayAnimateCount() const {
  // None means that no queue exists, while 0 can mean that the last entry is still playing. With
  // two entries queued, the count is 1 during the first, 0 during the second and none after the
  // stop.
  if (!waitPlayAnimateDataList_) return std::nullopt;
  return waitPlayAnimateDataList_->size();
}

std::optional<std::string> SiChuanSeatManagerPlayerLayer::getActionWordFrame(int action) {
  // Covers the same two actions as getActionVoice. An action added to only one of them would get a
  // picture without a voice, or the reverse.
  if (action == MjAction::kChaHuaZhu) return "#table_word_chz.png";
  if (action == MjAction::kChaDaJiao) return "#table_word_cdj.png";
  return std::nullopt;
}

std::optional<std::string> SiChuanSeatManagerPlayerLayer::getActionVoice(int action) {
  if (action == MjAction::kChaHuaZhu) return "pig2";
  if (action == MjAction::kChaDaJiao) return "dajiao2";
  return std::nullopt;
}

void SiChuanSeatManagerPlayerLayer::showRealTimeSettleArr(const Batch& batch) {
  // Sorting by kind fixes the playing order whatever the order of arrival. A batch of refund,
  // kong, flower-pig check and win becomes three entries: kong and win merged under the win's
  // action, then the check, then the refund.
  Batch transfers, pigs, calls, refunds, rest;
  for (const auto& record : batch) {
    if (!record) continue;
    switch (record->getAction()) {
      case MjAction::kHuJiaoZhuanYi: transfers.push_back(record); break;
      case MjAction::kChaHuaZhu: pigs.push_back(record); break;
      case MjAction::kChaDaJiao: calls.push_back(record); break;
      case MjAction::kTuiShui: refunds.push_back(record); break;
      default: rest.push_back(record); break;
    }
  }
  if (!waitPlayAnimateDataList_) waitPlayAnimateDataList_.emplace();
  if (!rest.empty()) waitPlayAnimateDataList_->push_back(mergeEntry(rest));
  for (const Batch* kind : {&transfers, &pigs, &calls, &refunds}) {
    for (const auto& record : *kind) waitPlayAnimateDataList_->push_back(plainEntry(record));
  }
  // Called for every batch; while a chain is running it returns at once, and that chain reaches
  // the new entries by itself.
  startShowRealTimeSettleAnimate();
}

void SiChuanSeatManagerPlayerLayer::startShowRealTimeSettleAnimate() {
  // A second chain would replay number nodes still in use, and a restarted node drops its
  // callback, which may be the one carrying the first chain.
  if (showRealTimeSettling_) return;
  if (!waitPlayAnimateDataList_ || waitPlayAnimateDataList_->empty()) return;
  // Set before playNext, which can run through the whole queue and stop before returning when no
  // entry has a seat to show. Setting it afterwards would leave the flag stuck on.
  showRealTimeSettling_ = true;
  playNext();
}

void SiChuanSeatManagerPlayerLayer::playNext() {
  if (!waitPlayAnimateDataList_ || waitPlayAnimateDataList_->empty()) {
    stopShowRealTimeSettleAnimate();
    return;
  }
  // Moved out and erased before it is shown, because showing it can lead straight back here or to
  // the stop, which destroys the list.
  Entry entry = std::move(waitPlayAnimateDataList_->front());
  waitPlayAnimateDataList_->erase(waitPlayAnimateDataList_->begin());
  showRealTimeSettleAnimate(entry);
}

void SiChuanSeatManagerPlayerLayer::showRealTimeSettleAnimate(const std::optional<Entry>& entry) {
  if (!entry) {
    stopShowRealTimeSettleAnimate();
    return;
  }
  showRealTimeSettleAction(entry->action);
  speakRealTimeSettleAction(entry->action);
  // All numbers of an entry start together and last equally long, so one callback is enough. If
  // four seats each carried it, four entries would be taken from the queue at once.
  bool continuationGiven = false;
  for (const auto& row : entry->settles) {
    const auto found = realTimeSettleAnimateNodeUidMap_.find(row.uid);
    // Rows of players who have no node at this table are skipped, and the callback goes to the
    // first row that does play.
    if (found == realTimeSettleAnimateNodeUidMap_.end()) continue;
    auto node = std::dynamic_pointer_cast<SeatRealTimeSettleAnimateNode>(found->second);
    if (!node) continue;
    SeatRealTimeSettleAnimateNode::Done done;
    if (!continuationGiven) {
      continuationGiven = true;
      done = [this](SeatRealTimeSettleAnimateNode&) { playNext(); };
    }
    node->playAnim(row.status, row.deltaGold, std::move(done));
  }
  // With no number to wait for, the chain moves on at once; otherwise it would end here with the
  // playing flag still set.
  if (!continuationGiven) playNext();
}

void SiChuanSeatManagerPlayerLayer::showRealTimeSettleAction(int action) {
  const auto frame = getActionWordFrame(action);
  if (!frame) return;
  auto word = pf::Sprite::create(*frame);
  word->setPosition(cx, bottom + kWordY);
  word->setOpacity(0);
  word->setScale(0);
  addChild(word, kWordZ);
  // Lasts 0.3 + 0.5 + 0.1 = 0.9 s, shorter than the 1.4 s of an entry's numbers, so the word is
  // gone before the next entry of a chain timed by them. RemoveSelf is what frees the sprite, as
  // the layer keeps no pointer to it.
  word->runAction(pf::Sequence::create(
      {pf::Spawn::create({pf::FadeIn::create(kWordGrowTime), pf::ScaleTo::create(kWordGrowTime, 1)}),
       pf::DelayTime::create(kWordHoldTime), pf::FadeOut::create(kWordFadeTime), pf::RemoveSelf::create()}));
}

void SiChuanSeatManagerPlayerLayer::speakRealTimeSettleAction(int action) {
  // Always spoken for the player at the bottom seat, whichever seats the settlement concerns.
  if (const auto voice = getActionVoice(action)) speak(bottomUid_, voice);
}

void SiChuanSeatManagerPlayerLayer::stopShowRealTimeSettleAnimate() {
  showRealTimeSettling_ = false;
  // Reset to none rather than emptied, so that getWaitPlayAnimateCount can tell a finished queue
  // from one whose last entry is still playing.
  waitPlayAnimateDataList_.reset();
}

}  // namespace mj
