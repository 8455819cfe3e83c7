/*
 * Keeps friends' stored conversations, unread counts and send status in step with the game server.
 * A send stores its record first, then the answer or a timer settles its status. Pulls and pushes
 * both store incoming messages and acknowledge them in batches, but a push leaves that work in
 * intake_ for finishIntake. The answer handlers end with sendMsg, so listeners hear of failures
 * too. Throughout, a record whose isUnread is true counts as read: the flag runs against its name.
 */
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/friend/FriendRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MessageRecordManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/Utils.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

// The chat half of the friends model: sending with its time-out, pulls, acknowledgements and
// message pushes.
namespace mj {

namespace {

using pf::TableReader;

MessageRecordManager& records() { return *gMgr().getMessageRecordManager(); }

// A record without msgId gives an empty string, which the pull and push handlers take as a message
// to skip.
std::string msgIdOf(const pf::Table& record) { return TableReader::fieldOr(record, "msgId", ""); }

}  // namespace

pf::Table& FriendManager::getFriendMessageRecordByUid(std::int64_t uid) { return records().getMessageRecordByUid(uid); }

pf::Table* FriendManager::findRecord(std::int64_t uid, const std::string& msgId) { return records().findRecord(uid, msgId); }

// The unread number is zeroed and the overall state recounted on every call, but a save is asked
// for only when some record changed.
void FriendManager::setMessageDidReadByUid(std::int64_t uid) {
  bool changed = false;
  for (pf::Table& record : getFriendMessageRecordByUid(uid)) {
    // A missing flag is read as null, which is not equal to true, so such a record gets marked as
    // well.
    if (record.value("isUnread", pf::Table()) == true) continue;
    record["isUnread"] = true;
    changed = true;
  }
  setUnreadFriendMessageNumByUid(uid, 0);
  updateIsHasUnread();
  if (changed) records().delaySaveRecordBuyUid(uid, kStateFileSaveDelay);
}

// Without a uid nothing is sent. A list that is not an array goes out as an empty one. The sent
// data comes back to onFriendPullMessage, which takes the uid from it.
SendResult FriendManager::requestFriendPullMessage(std::optional<std::int64_t> uid, pf::Table msgIdList) {
  if (!uid) return {false, kBadParameters};
  pf::Table data{{"uid", *uid}, {"msgIdList", msgIdList.is_array() ? msgIdList : pf::Table::array()}};
  return sendToGameServer<RequestFriendPullMessage>(*this, std::move(data), &FriendManager::onFriendPullMessage);
}

void FriendManager::onFriendPullMessage(RequestBase& answer, const pf::Table& sent) {
  const std::int64_t uid = TableReader::fieldOr(sent, "uid", std::int64_t{0});
  FriendDataPtr friendData = getFriendDataByUid(uid);
  // The code is forwarded as received, so an OK code with null data means that getFriendDataByUid
  // found no friend.
  if (answer.getCode() != NetCode::OK || !friendData) {
    sendMsg("responseFriendPullMessage", pf::Table{{"data", pf::Table()}, {"code", answer.getCode()}});
    return;
  }
  const pf::Table messages = TableReader::field(answer.getResponseTable(), "messages");
  const std::optional<std::int64_t> own = TableReader::fieldAs<std::int64_t>(VKData(), kUid);
  pf::Table pulled = pf::Table::array();
  std::unordered_set<std::string> pulledIds;
  bool reset = false;
  for (pf::Table message : messages.is_array() ? messages : pf::Table::array()) {
    if (!message.is_object() || msgIdOf(message).empty()) continue;
    message = pf::validTexts(std::move(message));
    pulled.push_back(msgIdOf(message));
    pulledIds.insert(msgIdOf(message));
    // The test of own comes first because two empty optionals compare equal: with no own id, a
    // message lacking fromuid would otherwise pass as sent by the player.
    message["senderIsSelf"] = own && TableReader::fieldAs<std::int64_t>(message, "fromuid") == own;
    message["senderNickname"] = pf::validUtf8(friendData->getNickname());
    message["sendTimeFormat"] = Utils::localDateTimeText(TableReader::fieldOr(message, "time", std::int64_t{0}));
    message["sendStatus"] = kSent;
    // A read flag in the pulled message is dropped before storing; a record that has no flag
    // counts as unread in the loop below.
    message.erase("isUnread");
    records().addMessageRecordByUid(uid, message);
    // Only what this pull names is reset: an own message it names has reached the server.
    pf::Table* stored = findRecord(uid, msgIdOf(message));
    if (stored && stored->value("sendStatus", kSent) != kSent) {
      (*stored)["sendStatus"] = kSent;
      reset = true;
    }
  }
  pf::Table& list = getFriendMessageRecordByUid(uid);
  int unread = 0;
  for (const pf::Table& record : list) {
    const bool noted = pulledIds.count(msgIdOf(record)) > 0;
    if (record.value("isUnread", pf::Table()) != true || noted) ++unread;
  }
  if (reset) records().delaySaveRecordBuyUid(uid, kStateFileSaveDelay);
  // With nothing unread the stored number stays as it was and no recount runs.
  if (unread > 0) {
    setUnreadFriendMessageNumByUid(uid, unread);
    updateIsHasUnread();
  }
  acknowledge(uid, pulled);
  sendMsg("responseFriendPullMessage", pf::Table{{"data", list}, {"code", answer.getCode()}});
}

SendResult FriendManager::requestFriendAckMessage(std::optional<std::int64_t> uid, pf::Table msgIdList) {
  if (!uid) return {false, kBadParameters};
  pf::Table data{{"uid", *uid}, {"msgIdList", msgIdList.is_array() ? msgIdList : pf::Table::array()}};
  return sendToGameServer<RequestFriendAckMessage>(*this, std::move(data), &FriendManager::onFriendAckMessage);
}

void FriendManager::onFriendAckMessage(RequestBase& answer, const pf::Table&) {
  sendMsg("responseFriendAckMessage", pf::Table{{"data", answer.getResponseTable()}, {"code", answer.getCode()}});
}

// For touid 12, type 1 and time 500 the base is 121500. It is used as it stands when free;
// otherwise 121500-2 is tried, then 121500-3, until findRecord finds nothing among this friend's
// records.
std::string FriendManager::uniqueMsgId(std::int64_t touid, const std::string& base) {
  // Two messages of one kind within a second would share an id; the later one gets a suffix.
  std::string id = base;
  for (int n = 2; findRecord(touid, id); ++n) id = base + "-" + std::to_string(n);
  return id;
}

SendResult FriendManager::requestFriendSendMessage(std::optional<std::int64_t> touid, int msgType, const std::string& content,
                                                   std::optional<int> voiceTime) {
  const auto own = ownUid();
  if (!own || !touid) return {false, kBadParameters};
  const std::int64_t now = VKTime::GetCurrentTime();
  const std::string msgId = uniqueMsgId(*touid, std::to_string(*touid) + std::to_string(msgType) + std::to_string(now));
  // An own message starts with the flag set to read, since the count in onFriendPullMessage takes
  // a record without it as unread.
  pf::Table record{{"isUnread", true},      {"sendStatus", kSending}, {"senderIsSelf", true},  {"fromuid", *own},
                   {"touid", *touid},       {"msgId", msgId},         {"msgType", msgType},    {"time", now},
                   {"content", content},    {"senderNickname", TableReader::fieldOr(VKData(), kNickname, "")},
                   {"sendTimeFormat", Utils::localDateTimeText(now)}};
  if (voiceTime) record["voiceTime"] = *voiceTime;
  // Stored before the request goes out: the preview shows it at once, and the answer and the
  // time-out both look it up by msgId.
  records().addMessageRecordByUid(*touid, record);
  sendMsg("previewSendedMessage", pf::Table{{"data", getFriendMessageRecordByUid(*touid)}, {"uid", *touid}});
  const std::int64_t peer = *touid;
  // Armed before the send, so the record does not stay at kSending when no answer arrives.
  sendTimers_[msgId] = pf::Timer::scheduleOnce(
      pf::Director::getInstance().getScheduler(), [this, msgId, peer] { onSendTimeOut(msgId, peer); }, kSendTimeOut, this);
  auto request = std::make_shared<RequestFriendSendMessage>(
      record, [this, msgId, peer](RequestBase& answer) { onFriendSendMessage(msgId, peer, answer.getCode()); });
  return gSocketClient().sendGameServer(request);
}

void FriendManager::removeSendTimeSchedulers(const std::string& msgId) { sendTimers_.erase(msgId); }

void FriendManager::onSendTimeOut(const std::string& msgId, std::int64_t touid) {
  removeSendTimeSchedulers(msgId);
  if (pf::Table* record = findRecord(touid, msgId)) (*record)["sendStatus"] = kFailed;
  records().delaySaveRecordBuyUid(touid, kStateFileSaveDelay);
  sendMsg("sendedMessageTimeOut", pf::Table{{"data", getFriendMessageRecordByUid(touid)}, {"uid", touid}});
}

// A late answer still counts: if the time-out has already marked the record failed, an OK code
// sets it to kSent. When the record is gone the status step is passed over, and listeners are told
// either way.
void FriendManager::onFriendSendMessage(const std::string& msgId, std::int64_t touid, int code) {
  if (pf::Table* record = findRecord(touid, msgId)) (*record)["sendStatus"] = code == NetCode::OK ? kSent : kFailed;
  removeSendTimeSchedulers(msgId);
  records().delaySaveRecordBuyUid(touid, kStateFileSaveDelay);
  sendMsg("responseFriendSendMessage",
          pf::Table{{"data", getFriendMessageRecordByUid(touid)}, {"uid", touid}, {"code", code}});
}

void FriendManager::onPublishFriendSendMessage(const pf::Table& data) {
  const auto from = TableReader::fieldAs<std::int64_t>(data, "fromuid");
  FriendDataPtr friendData = from ? getFriendDataByUid(*from) : nullptr;
  // A push from an unknown sender or without an id is neither stored nor acknowledged, yet the
  // closing event goes out, with a null uid when fromuid is missing.
  if (friendData && !msgIdOf(data).empty()) {
    pf::Table record = pf::validTexts(data);
    record["senderIsSelf"] = false;
    record["senderNickname"] = pf::validUtf8(friendData->getNickname());
    record["sendTimeFormat"] = Utils::localDateTimeText(TableReader::fieldOr(data, "time", std::int64_t{0}));
    record["sendStatus"] = kSent;
    record["isUnread"] = false;
    // A message stored already (pushed twice, or pulled before) is acknowledged but not counted again.
    if (!records().addMessageRecordByUid(*from, record)) {
      // This friend's number rises at once; only the overall recount waits for finishIntake.
      setUnreadFriendMessageNumByUid(*from, getUnreadFriendMessageNumByUid(*from).value_or(0) + 1);
      intake_.recountDue = true;
    }
    intake_.acks[*from].push_back(msgIdOf(data));
    scheduleIntake();
  }
  sendMsg("onPublishFriendSendMessage", pf::Table{{"uid", from ? pf::Table(*from) : pf::Table()}});
}

// A burst of pushes arrives within one frame: the recount (which every red point and list on screen
// follows) and the acknowledgements are done once for all of it, on the next frame.
void FriendManager::scheduleIntake() {
  if (intake_.timer.isActive()) return;
  intake_.timer = pf::Timer::scheduleOnce(pf::Director::getInstance().getScheduler(), [this] { finishIntake(); }, 0, this);
}

void FriendManager::finishIntake() {
  // The queue is taken over whole and the flag reset before the work is done, so anything queued
  // meanwhile stays in intake_ and is not wiped. clear() gives the moved-from map a known empty
  // state.
  std::map<std::int64_t, std::vector<std::string>> acks = std::move(intake_.acks);
  intake_.acks.clear();
  if (std::exchange(intake_.recountDue, false)) updateIsHasUnread();
  for (const auto& [uid, ids] : acks) acknowledge(uid, pf::Table(ids));
}

// The ids in order, in as few acknowledgements as fit a socket package each.
void FriendManager::acknowledge(std::int64_t uid, const pf::Table& msgIds) {
  pf::Table part = pf::Table::array();
  std::size_t bytes = 0;
  for (const pf::Table& id : msgIds) {
    const std::size_t size = id.is_string() ? id.get_ref<const std::string&>().size() + kAckBytesPerId : kAckBytesPerId;
    // Example with a limit of 100 and 40 bytes per id, overhead included: two ids make 80, a third
    // would make 120, so the two go out and the third opens the next part. The check for an empty
    // part lets an id larger than the limit travel alone instead of sending an empty list first.
    if (!part.empty() && bytes + size > kAckBytes) {
      requestFriendAckMessage(uid, std::exchange(part, pf::Table::array()));
      bytes = 0;
    }
    part.push_back(id);
    bytes += size;
  }
  if (!part.empty()) requestFriendAckMessage(uid, std::move(part));
}

}  // namespace mj
