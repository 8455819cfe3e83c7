/*
 * Plays the gold changes of a running round at the players' places, one entry after another.
 * showRealTimeSettleArr turns a batch into entries and appends them to a queue, and a chain starts
 * unless one is running. playNext takes the front entry, and the first node animated for it calls
 * playNext again when done, until the queue is empty and the stop call drops it. resetGameRoomData
 * must have bound the nodes to uids before, since rows without a node are passed over.
 */
#include "app/views/game/table/SiChuanSeatManagerPlayerLayer.h"

#include <map>

#include "app/configs/IdConfig.h"
#include "app/models/base/GameRoomData.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/mahjongLogic/MjAction.h"
#include "app/uikit/KitAtlas.h"
#include "app/views/game/table/SeatRealTimeSettleAnimateNode.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr int kWordZ = 20;

// The kongs and wins of a batch as one entry: per uid the status of its first row and the sum of
// its rows' amounts; the action of the last of them.
SiChuanSeatManagerPlayerLayer::Entry mergeEntry(const SiChuanSeatManagerPlayerLayer::Batch& rest) {
  SiChuanSeatManagerPlayerLayer::Entry entry;
  std::map<int, SiChuanRealTimeSettleData::Settle> byUid;
  for (const auto& record : rest) {
    // Taken before the rows are checked, so a record without rows still sets the action.
    entry.action = record->getAction();
    if (!record->getSettles()) continue;
    for (const auto& row : *record->getSettles()) {
      // Inserts only for a new uid and with an amount of 0, so the first status stands and the
      // addition below serves first and later rows alike. Rows of +200 and +100 for uid 1 and -300
      // for uid 2 give 1: +300 and 2: -300.
      auto [found, added] = byUid.try_emplace(row.uid, SiChuanRealTimeSettleData::Settle{row.uid, row.status, 0, {}});
      found->second.deltaGold += row.deltaGold;
    }
  }
  for (const auto& [uid, row] : byUid) entry.settles.push_back(row);
  return entry;
}

// A record without rows becomes an entry with an empty list: its word and voice still come, and
// the queue then moves on at once.
SiChuanSeatManagerPlayerLayer::Entry plainEntry(const SiChuanRealTimeSettleDataPtr& record) {
  return {record->getAction(), record->getSettles().value_or(std::vector<SiChuanRealTimeSettleData::Settle>{})};
}

}  // namespace

void SiChuanSeatManagerPlayerLayer::initLayout(const Params& params) {
  SeatManagerPlayerLayer::initLayout(params);
  KitAtlas::addPlist("res/texture/table_sichuan.plist");
  initRealTimeSettleAnimateNode();
}

void SiChuanSeatManagerPlayerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData,
                                                      bool isDealing) {
  SeatManagerPlayerLayer::resetGameRoomData(gameRoomData, isDealing);
  PlayerList players;
  if (const auto* list = gameRoomData ? gameRoomData->getPlayerList() : nullptr) players = *list;
  realTimeSettleAnimateNodeUidMap_ = bindUid(realTimeSettleAnimateNodeDirMap_, players);
  // Reset before the search, so a list without a bottom player does not keep the uid of an earlier
  // one.
  bottomUid_.reset();
  for (const auto& player : players) {
    if (player && player->getDirection() == kBottomIndex) bottomUid_ = player->getUid();
  }
}

pf::NodePtr SiChuanSeatManagerPlayerLayer::newRealTimeSettleAnimateNode(const pf::Table& /*params*/) {
  return SeatRealTimeSettleAnimateNode::create();
}

std::optional<std::size_t> SiChuanSeatManagerPlayerLayer::getWaitPlayAnimateCount() const {
  // No value means that no queue exists; 0 occurs while the last entry is playing, as an entry
  // leaves the queue before it plays.
  if (!waitPlayAnimateDataList_) return std::nullopt;
  return waitPlayAnimateDataList_->size();
}

std::optional<std::string> SiChuanSeatManagerPlayerLayer::getActionWordFrame(int action) {
  if (action == MjAction::kChaHuaZhu) return "#table_word_chz.png";
  if (action == MjAction::kChaDaJiao) return "#table_word_cdj.png";
  return std::nullopt;
}

std::optional<std::string> SiChuanSeatManagerPlayerLayer::getActionVoice(int action) {
  if (action == MjAction::kChaHuaZhu) return "pig2";
  if (action == MjAction::kChaDaJiao) return "dajiao2";
  return std::nullopt;
}

// Entries are queued by kind and not by arrival: the merged one first, then transfers, pigs, calls
// and refunds. A batch of refund, kong, pig plays as kong, pig, refund.
void SiChuanSeatManagerPlayerLayer::showRealTimeSettleArr(const Batch& batch) {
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
  // Created only when absent, so a batch arriving during a chain joins its queue.
  if (!waitPlayAnimateDataList_) waitPlayAnimateDataList_.emplace();
  if (!rest.empty()) waitPlayAnimateDataList_->push_back(mergeEntry(rest));
  for (const Batch* kind : {&transfers, &pigs, &calls, &refunds}) {
    for (const auto& record : *kind) waitPlayAnimateDataList_->push_back(plainEntry(record));
  }
  startShowRealTimeSettleAnimate();
}

void SiChuanSeatManagerPlayerLayer::startShowRealTimeSettleAnimate() {
  // A running chain reaches the new entries by itself; a second one would play two entries at
  // once.
  if (showRealTimeSettling_) return;
  if (!waitPlayAnimateDataList_ || waitPlayAnimateDataList_->empty()) return;
  // Must precede playNext, which can run through to the stop call before returning when no row has
  // a node. Set afterwards, the flag would stay on and block later batches.
  showRealTimeSettling_ = true;
  playNext();
}

void SiChuanSeatManagerPlayerLayer::playNext() {
  if (!waitPlayAnimateDataList_ || waitPlayAnimateDataList_->empty()) {
    stopShowRealTimeSettleAnimate();
    return;
  }
  // Taken out of the queue before it plays, because playing may call playNext again before this
  // call returns.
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
  bool continuationGiven = false;
  for (const auto& row : entry->settles) {
    const auto found = realTimeSettleAnimateNodeUidMap_.find(row.uid);
    if (found == realTimeSettleAnimateNodeUidMap_.end()) continue;
    auto node = std::dynamic_pointer_cast<SeatRealTimeSettleAnimateNode>(found->second);
    if (!node) continue;
    SeatRealTimeSettleAnimateNode::Done done;
    // Only one node gets the callback. With one per row, an entry of four rows would advance the
    // queue four times.
    if (!continuationGiven) {
      continuationGiven = true;
      done = [this](SeatRealTimeSettleAnimateNode&) { playNext(); };
    }
    node->playAnim(row.status, row.deltaGold, std::move(done));
  }
  // No row had a node, so no callback will come; without this call the queue would stand still
  // with the flag set.
  if (!continuationGiven) playNext();
}

void SiChuanSeatManagerPlayerLayer::showRealTimeSettleAction(int action) {
  const auto frame = getActionWordFrame(action);
  if (!frame) return;
  auto word = pf::Sprite::create(*frame);
  word->setPosition(pf::Director::getInstance().getWinSize().width / 2, kWordY);
  // Starts invisible and at size zero, from where the fade and the scaling bring it in together.
  // The word removes itself at the end, and the queue does not wait for it.
  word->setOpacity(0);
  word->setScale(0);
  addChild(word, kWordZ);
  word->runAction(pf::Sequence::create(
      {pf::Spawn::create({pf::FadeIn::create(kWordGrowTime), pf::ScaleTo::create(kWordGrowTime, 1)}),
       pf::DelayTime::create(kWordHoldTime), pf::FadeOut::create(kWordFadeTime), pf::RemoveSelf::create()}));
}

void SiChuanSeatManagerPlayerLayer::speakRealTimeSettleAction(int action) {
  // Spoken for the bottom player, whichever players the rows concern.
  if (const auto voice = getActionVoice(action)) speak(bottomUid_, voice);
}

void SiChuanSeatManagerPlayerLayer::stopShowRealTimeSettleAnimate() {
  // Entries still waiting are dropped. A node already playing is not stopped; if its callback
  // finds no queue, playNext just ends here again.
  showRealTimeSettling_ = false;
  waitPlayAnimateDataList_.reset();
}

}  // namespace mj
