/*
 * Makes robot seats send chat lines and faces on a timer. One bus event starts the mode and
 * another stops it; in between, handleOnLastAction turns the table's published actions into flags
 * and counters. Each tick rolls a chance for the robots that have chat items, tests those items
 * against the counters through holds, and passes the matching ones to talk, which sends the chat
 * out on the bus. initAiChat deals the items, so without it the ticks find nobody to speak. The
 * round is read through the seat driver set on the manager, and a tick without a round or a login
 * ends the mode.
 */
#include "table/ai/AiChatManager.h"

#include <algorithm>

#include "services/ScreenHost.h"
#include "services/configs/EventConfig.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "services/configs/fromExcel/PhraseConfig.h"
#include "services/configs/fromExcel/RobotChatConfig.h"
#include "services/models/chat/ChatData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/network/NetServices.h"
#include "services/utils/LogFormat.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/RandomFunctions.h"
#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr int kDefaultTickTime = 5;
constexpr int kDefaultRandPro = 5;
constexpr int kSlowDiscardSeconds = 3;
constexpr int kPengRun = 4, kPaidCount = 4, kOthersWonTiles = 4, kWinStreak = 3;
// The upper mark includes its number and the lower one does not: 40 unseen tiles count as many, 10
// do not yet count as few, 9 do.
constexpr int kManyUnseen = 40, kFewUnseen = 10;
// How many chat items a robot gets: 0 (it never talks), 5, 6, 7 or all 8 rows.
const std::vector<int> kItemCounts = {0, 5, 6, 7, 8};
// Matched to kItemCounts by position, so both lists must keep the same length. The weights add up
// to 100: a robot stays silent with weight 20 and gets all rows with weight 25.
const std::vector<long long> kItemCountWeights = {20, 15, 20, 20, 25};

// A pointer inside a function-local static is built on first use and, unlike a plain static
// object, can be emptied by reset and filled again.
std::unique_ptr<AiChatManager>& instance() {
  static std::unique_ptr<AiChatManager> manager;
  return manager;
}

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

// Copies the rows into one array, so the manager can keep them and look them up by position.
pf::Table rowsOf(DataTableHolder& table) {
  pf::Table rows = pf::Table::array();
  for (const pf::Table& row : table.get().rows()) rows.push_back(row);
  return rows;
}

// The row at a position counted from 1; none outside the table.
const pf::Table* rowAt(const pf::Table& rows, int position) {
  // Position 1 is rows[0] and the position equal to the size is the last row. Position 0, which a
  // missing id field turns into, gives none.
  if (!rows.is_array() || position < 1 || position > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(position - 1)];
}

std::size_t wonTiles(const SeatPlayerCardsData& hand) {
  const auto& won = hand.getDidWinCards();
  return won ? won->size() : 0;
}

}  // namespace

AiChatManager& AiChatManager::getInstance() {
  // After a reset the next call builds a new instance, which registers its bus listeners again and
  // starts without a seat driver.
  if (!instance()) instance().reset(new AiChatManager());
  return *instance();
}

bool AiChatManager::hasInstance() { return instance() != nullptr; }

void AiChatManager::reset() { instance().reset(); }

AiChatManager::AiChatManager() {
  // These two listeners live as long as the object. The listener for table actions is added only
  // while chat mode runs.
  regMsg(this, [this](const std::string&, const BusPayload&) { handleDidStartChatMode(); }, EVENT_START_AICHAT_MODE);
  regMsg(this, [this](const std::string&, const BusPayload&) { handleDidStopChatMode(); }, EVENT_STOP_AICHAT_MODE);
}

AiChatManager::~AiChatManager() {
  // The instance sits in a static holder and can be destroyed as late as program exit, so the bus
  // is checked before the listeners are taken off it.
  if (getMsgManager()) unregAllMsg(this);
}

void AiChatManager::clear() {
  actionUid_.reset();
  isPlayerTsDonDiscard_ = false;
  playerKong_ = false;
  pengNum_ = 0;
  remainCardCount_ = 0;
  // The robots keep their entries and only the numbers go to zero. The dealt chat items and the
  // tick settings are left alone, so the mode can start again without a new deal.
  for (auto& [uid, count] : robotFpOrBwCount_) count = 0;
  for (auto& [uid, count] : robotSeriesWinCount_) count = 0;
}

const pf::Table& AiChatManager::getPhraseDataArr() {
  // Null means not loaded yet. An empty array counts as loaded, and rows given through the setter
  // keep the config from being read.
  if (phraseDataArr_.is_null()) phraseDataArr_ = rowsOf(PhraseConfig());
  return phraseDataArr_;
}

const pf::Table& AiChatManager::getFaceDataArr() {
  if (faceDataArr_.is_null()) faceDataArr_ = rowsOf(FaceConfig());
  return faceDataArr_;
}

int AiChatManager::getRobotFpOrBwCount(int uid) const {
  // Looks the robot up without operator[], so that asking for a count adds no entry to the map.
  auto it = robotFpOrBwCount_.find(uid);
  return it == robotFpOrBwCount_.end() ? 0 : it->second;
}

int AiChatManager::getRobotSeriesWinCount(int uid) const {
  auto it = robotSeriesWinCount_.find(uid);
  return it == robotSeriesWinCount_.end() ? 0 : it->second;
}

std::shared_ptr<SeatData> AiChatManager::seatData() const { return seat_ ? seat_->getSeatData() : nullptr; }

std::vector<int> AiChatManager::robotUids() const {
  std::vector<int> uids;
  if (const auto round = seatData()) {
    for (const auto& hand : round->getPlayerCardsDataArr()) {
      if (hand->getRobot()) uids.push_back(hand->getUid());
    }
  }
  return uids;
}

// ---- chat mode ----

void AiChatManager::handleDidStartChatMode() {
  // A start event during a running mode is ignored; otherwise the action listener would be
  // registered a second time.
  if (getIsChatMode()) return;
  // Later only draws refresh this count, so it is seeded here for a mode that starts in the middle
  // of a round.
  if (const auto round = seatData()) remainCardCount_ = static_cast<int>(round->getRemainCount());
  tickTime_ = kDefaultTickTime;
  randPro_ = kDefaultRandPro;
  regMsg(this, [this](const std::string&, const BusPayload& payload) { handleOnLastAction(payload); },
         EVENT_PUBLISH_LAST_ACTION);
  // Comes last because the first tick runs inside this call and already reads the chance and the
  // counters set above.
  startTick();
}

void AiChatManager::handleDidStopChatMode() {
  if (!getIsChatMode()) return;
  unregMsg(this, EVENT_PUBLISH_LAST_ACTION);
  stopTick();
  clear();
}

// One tick at once, then one every period.
void AiChatManager::startTick() {
  const float period = static_cast<float>(tickTime_.value_or(kDefaultTickTime));
  // The handle is stored before the first tick. That tick may find no round and stop the mode,
  // which works only if getIsChatMode already sees an active timer.
  tickHandle_ = pf::Timer::schedule(scheduler(), [this](float) { tickChat(); }, this, period);
  tickChat();
}

void AiChatManager::stopTick() { tickHandle_.cancel(); }

void AiChatManager::changeChatFactor(std::optional<int> seconds, std::optional<int> percent) {
  // A missing value falls back to the default, not to the value in use: passing only a chance of
  // 50 sets the period to 5, even if it was 10 before.
  tickTime_ = seconds.value_or(kDefaultTickTime);
  randPro_ = percent.value_or(kDefaultRandPro);
  const std::string text = formatLog("聊天AI系数修改后为时间：%d 概率：%d", *tickTime_, *randPro_);
  ScreenHost::get().addToast(text, std::nullopt);
  // The running timer keeps the period it was made with, so a new period needs a new timer. The
  // chance is read afresh on each tick.
  stopTick();
  startTick();
}

// ---- chat items ----

void AiChatManager::initAiChat() {
  // The old items go before the checks, so a missing round or single play leaves the robots with
  // nothing to say.
  robotChatData_.clear();
  const auto round = seatData();
  if (!round || round->getIsSingle()) return;
  for (int uid : robotUids()) {
    std::vector<ChatItem> items = drawChatItems();
    if (!items.empty()) robotChatData_.push_back({uid, std::move(items)});
  }
}

std::vector<AiChatManager::ChatItem> AiChatManager::drawChatItems() const {
  // The picked index counts from 1. Index 1 gives 0 items and index 4 gives 7.
  const int count = kItemCounts[static_cast<std::size_t>(RandomWithWeight(kItemCountWeights).index - 1)];
  std::vector<pf::Table> rows = RobotChatConfig().get().rows();
  std::vector<ChatItem> items;
  auto take = [&items](const pf::Table& row) {
    // A row without an id gets chat id 0, which no trigger answers to.
    items.push_back({pf::TableReader::fieldOr(row, "id", 0),
                     row.contains("chatTypeArr") ? row["chatTypeArr"] : pf::Table::array()});
  };
  // When the count covers the whole table, every row is taken and no random draw is spent.
  if (count >= static_cast<int>(rows.size())) {
    for (const pf::Table& row : rows) take(row);
    return items;
  }
  // Drawn one after another without putting back, each by the weights of the rows still left.
  while (static_cast<int>(items.size()) < count && !rows.empty()) {
    // Rebuilt on each pass so that its positions match the shortened row list. With weights 10, 30
    // and 60, picking the second leaves 10 and 60 for the next draw.
    std::vector<long long> weights;
    for (const pf::Table& row : rows) weights.push_back(pf::TableReader::fieldOr(row, "rand", 0));
    const auto picked = static_cast<std::size_t>(RandomWithWeight(weights).index - 1);
    take(rows[picked]);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(picked));
  }
  return items;
}

// ---- the tick ----

void AiChatManager::tickChat() {
  if (!seatData() || !netServices().getIsLogin()) {
    // Dropping the items as well means that a later start stays silent until initAiChat deals
    // again.
    robotChatData_.clear();
    handleDidStopChatMode();
    return;
  }
  for (const RobotChat& robot : robotChatData_) {
    // The seat that made the last action does not speak. Before the first action actionUid_ is
    // empty and equals no uid, so it holds nobody back.
    if (!RandomWithPro(randPro_) || actionUid_ == robot.uid) continue;
    std::vector<ChatItem> firing;
    for (const ChatItem& item : robot.chatItemArr) {
      // The tests only read state, so a trigger is not used up: it can fire again on later ticks
      // while its condition lasts.
      if (holds(item.chatId, robot.uid)) firing.push_back(item);
    }
    if (!firing.empty()) talk(robot.uid, firing);
  }
}

bool AiChatManager::holds(int chatId, int uid) const {
  switch (chatId) {
    case 1: return isPlayerTsDonDiscard(uid);
    case 2: return isOtherPlayerWinFCount(uid).value_or(false);
    case 3: return isSeriesPengFCount();
    case 4: return isRobotFpOrBwTCount(uid);
    case 5: return isRemainGtFortyCard();
    case 6: return isRobotSeriesWinTCount(uid);
    case 7: return isPlayerKong(uid);
    case 8: return isRobotLtTenCardAndDonWin(uid).value_or(false);
    default: return false;
  }
}

void AiChatManager::talk(int uid, const std::vector<ChatItem>& items) {
  // The list must not be empty, which tickChat checks. The item is chosen evenly; the weights
  // apply only to the entries inside it.
  const ChatItem& item = items[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(items.size()) - 1))];
  if (!item.chatTypeArr.is_array() || item.chatTypeArr.empty()) return;
  std::vector<long long> weights;
  for (const pf::Table& entry : item.chatTypeArr) weights.push_back(pf::TableReader::fieldOr(entry, "rand", 0));
  const pf::Table& entry = item.chatTypeArr[static_cast<std::size_t>(RandomWithWeight(weights).index - 1)];
  const int type = pf::TableReader::fieldOr(entry, "typeid", 0);
  const bool face = type == ChatData::kFace;
  // The entry's id is a position counted from 1, not a search for a row with that id: 3 takes
  // rows[2]. Types other than a face read the phrase rows, and a position outside the table says
  // nothing.
  const pf::Table* row = rowAt(face ? getFaceDataArr() : getPhraseDataArr(), pf::TableReader::fieldOr(entry, "id", 0));
  if (!row) return;
  ChatData chat;
  chat.setType(type);
  chat.setContent(face ? (*row)["anim"] : (*row)["msg"]);
  // A face carries its own id, as a player's face does, so the table shows it the same way.
  chat.setTagId(pf::TableReader::fieldOr(*row, "id", 0));
  sendMsg(EVENT_ROBOT_CHAT, pf::Table{{"uid", uid}, {"chatData", chat.totable()}});
}

// ---- the triggers ----

bool AiChatManager::isPlayerTsDonDiscard(int uid) const { return isPlayerTsDonDiscard_ && actionUid_ != uid; }

std::optional<bool> AiChatManager::isOtherPlayerWinFCount(int uid) const {
  const auto round = seatData();
  if (!round) return std::nullopt;
  // Adds up the winning tiles of the other seats together, so 2, 1 and 1 reach the mark of 4
  // although no single seat does.
  std::size_t won = 0;
  for (const auto& hand : round->getPlayerCardsDataArr()) {
    if (hand->getUid() != uid) won += wonTiles(*hand);
  }
  return won >= kOthersWonTiles;
}

bool AiChatManager::isSeriesPengFCount() const { return pengNum_.value_or(0) >= kPengRun; }

bool AiChatManager::isRobotFpOrBwTCount(int uid) const { return getRobotFpOrBwCount(uid) >= kPaidCount; }

bool AiChatManager::isRemainGtFortyCard() const { return remainCardCount_.value_or(0) >= kManyUnseen; }

bool AiChatManager::isRobotSeriesWinTCount(int uid) const { return getRobotSeriesWinCount(uid) >= kWinStreak; }

bool AiChatManager::isPlayerKong(int uid) const { return playerKong_ && actionUid_ != uid; }

std::optional<bool> AiChatManager::isRobotLtTenCardAndDonWin(int uid) const {
  const auto round = seatData();
  if (!round) return std::nullopt;
  // Uses the followed count once there is one, even if it is 0, and asks the round only while
  // nothing has been recorded.
  const int unseen = remainCardCount_.value_or(static_cast<int>(round->getRemainCount()));
  const auto hand = round->getPlayerCardsDataWithUid(uid);
  return unseen < kFewUnseen && (!hand || wonTiles(*hand) == 0);
}

// ---- following the table ----

void AiChatManager::handleOnLastAction(const BusPayload& payload) {
  const auto round = seatData();
  const SeatActionDataPtr* held = payload.getObject<SeatActionDataPtr>();
  if (!round || !held || !*held) return;
  const SeatActionData& record = **held;
  // The actor is noted and both flags are dropped before the action is looked at, so a kong or a
  // slow discard counts only until the next action arrives.
  actionUid_ = record.getUid();
  playerKong_ = false;
  isPlayerTsDonDiscard_ = false;
  switch (record.getAction()) {
    case MjAction::kDraw:
    case MjAction::kGangDraw:
      remainCardCount_ = static_cast<int>(round->getRemainCount());
      break;
    case MjAction::kDiscard:
      // An action tick time of 3 sets the flag and 4 does not. A missing seat driver or time is
      // read as 0 and sets it too.
      isPlayerTsDonDiscard_ = (seat_ ? seat_->getActionTickTime().value_or(0) : 0) <= kSlowDiscardSeconds;
      break;
    case MjAction::kPeng:
      // The run belongs to the table, whoever makes the pungs. Draws and discards in between leave
      // it alone; a chow, ting, double, pass, kong or win ends it.
      pengNum_ = pengNum_.value_or(0) + 1;
      break;
    case MjAction::kChow:
    case MjAction::kTing:
    case MjAction::kDouble:
    case MjAction::kPass:
      pengNum_ = 0;
      break;
    case MjAction::kMingGang:
    case MjAction::kChowGang:
    case MjAction::kAnGang:
      pengNum_ = 0;
      playerKong_ = true;
      break;
    case MjAction::kChowWin:
    case MjAction::kDrawWin:
    case MjAction::kGangDrawWin:
      pengNum_ = 0;
      // Streaks and payments are counted at the Sichuan family's tables, where a round has many wins.
      if (round->getIsSiChuanGame()) {
        setRobotSeriesWinCount(record.getUid(), 1);
        if (record.getAction() == MjAction::kChowWin) {
          const int from = record.getFromUid();
          // A win on a claimed tile is charged to the seat that gave it, and a from uid of 0
          // charges nobody. The other wins charge every robot except the winner.
          setRobotFpOrBwCount(from ? std::optional<int>(from) : std::nullopt, 1, true);
        } else {
          setRobotFpOrBwCount(record.getUid(), 1, false);
        }
      }
      break;
    default:
      break;
  }
}

void AiChatManager::setRobotFpOrBwCount(std::optional<int> uid, int amount, bool own) {
  if (!uid) return;
  for (int robot : robotUids()) {
    // With robots 7 and 8 and uid 7, own adds to 7 and its opposite adds to 8. If the uid is no
    // robot, own adds to nobody and its opposite adds to both.
    if ((robot == *uid) == own) robotFpOrBwCount_[robot] += amount;
  }
}

void AiChatManager::setRobotSeriesWinCount(int uid, int amount) {
  for (int robot : robotUids()) {
    if (robot == uid) {
      robotSeriesWinCount_[robot] += amount;
    } else if (robotSeriesWinCount_.count(robot)) {
      // Only a robot that already has an entry is set back, so robots that never won add nothing
      // to the map.
      robotSeriesWinCount_[robot] = 0;
    }
  }
}

}  // namespace mj
