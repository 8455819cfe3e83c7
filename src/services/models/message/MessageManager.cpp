/*
 * Keeps one player's mails in memory as sysDataArr_ and on the device through record_, where the
 * list is a single JSON text beside the last received and last deleted times. init() has to open
 * the record before the list is changed, because saving writes into it. Answers to the list, count
 * and claim requests update this state first when they succeed, and are announced on the message
 * bus whether they succeed or not. The unread state joins the server's own count, sysNum_, with
 * the stored mails whose award is unclaimed.
 */
#include "services/models/message/MessageManager.h"

#include <algorithm>
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/message/MessageRequests.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kLastMessageTime = "lastMessageTime";
constexpr const char* kLastDeleteMessageTime = "lastDeleteMessageTime";
constexpr const char* kSysListJson = "sysListJson";
constexpr const char* kSelfInfoEvent = "didResponseSelfInfo";

// Gives 0 when no player is stored; the request methods refuse that uid and onSelfInfo() ignores
// it.
std::int64_t storedUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

long long timeOf(const pf::Table& record, const char* key) { return pf::TableReader::fieldOr(record, key, 0LL); }

SendResult refused() { return {false, MessageManager::kBadParameters}; }

// The mails of a stored list text; entries that do not make a mail are dropped, the others kept.
std::vector<MessageDataPtr> decodeList(const pf::Table& text) {
  std::vector<MessageDataPtr> mails;
  // The list is stored as JSON text inside the record, not as a nested array, so a record without
  // the key or with another type there gives an empty mailbox.
  if (!text.is_string()) return mails;
  auto decoded = pf::readJson(text.get<std::string>());
  if (!decoded || !decoded.value().is_array()) return mails;
  for (const pf::Table& entry : decoded.value()) {
    if (auto mail = MessageData::create(entry)) mails.push_back(std::move(mail));
  }
  return mails;
}

bool counts(const MessageDataPtr& mail) { return mail && mail->hasUnclaimedAward(); }

}  // namespace

MessageManager::MessageManager() = default;

// The bus handler registered in init() captures this, so it has to be removed before the object
// goes away.
MessageManager::~MessageManager() { unregAllMsg(this); }

void MessageManager::init() {
  ManagerBase::init();
  // The record must be open before loadSysMessage(), which dereferences it.
  initGameState();
  isHasUnread_ = false;
  unreadNum_ = 0;
  loadSysMessage();
  regMsg(this, [this](const std::string&, const BusPayload&) { onSelfInfo(); }, kSelfInfoEvent);
}

void MessageManager::clear() {
  unregAllMsg(this);
  ManagerBase::clear();
}

void MessageManager::onSelfInfo() {
  const std::int64_t uid = storedUid();
  // The event can come again for the same player; reloading then would replace the list in memory
  // for nothing, so only a change to another non-zero uid reopens the file.
  if (uid == 0 || uid == uid_) return;
  initGameState();
  loadSysMessage();
}

std::string MessageManager::fileNameForUid(std::int64_t uid) {
  char name[96];
  // snprintf cuts a name longer than 95 characters instead of writing past the buffer.
  std::snprintf(name, sizeof name, kMessageDataFileNameFormat, std::to_string(uid).c_str());
  return name;
}

// A missing, unreadable or empty file starts an empty record, written 0.1 s later.
void MessageManager::initGameState() {
  uid_ = storedUid();
  bool fresh = false;
  LocalStore::Opened store = LocalStore::open(fileNameForUid(uid_), [] { return pf::Table::object(); }, fresh);
  record_ = std::move(store.data);
  state_ = std::move(store.state);
}

void MessageManager::saveLater() {
  // Does nothing until initGameState() has provided both the record and its state file.
  if (state_ && record_) state_->delaySave(record_, kStateFileSaveDelay);
}

void MessageManager::loadSysMessage() {
  std::vector<MessageDataPtr> mails = decodeList(pf::TableReader::field(*record_, kSysListJson));
  int unread = 0;
  // Walks from the back so that erasing does not shift mails still to be visited: with four mails,
  // erasing index 2 moves only index 3, which was already seen. The test runs before the
  // decrement, so the unsigned index ends at 0 and an empty list never enters the loop.
  for (std::size_t i = mails.size(); i-- > 0;) {
    if (mails[i]->isTimeout()) {
      mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (counts(mails[i])) {
      ++unread;
    }
  }
  // Only stored mails are counted here and nothing is announced; the server's count joins at the
  // next updateIsHasUnread(). Timed-out mails leave the memory now, but stay in the stored text
  // until saveSysMessage() next writes the list.
  isHasUnread_ = unread > 0;
  unreadNum_ = unread;
  sysDataArr_ = std::move(mails);
  updateLastMessageTime();
}

long long MessageManager::getLastMessageTime() const { return record_ ? timeOf(*record_, kLastMessageTime) : 0; }

long long MessageManager::getLastDeleteMessageTime() const {
  return record_ ? timeOf(*record_, kLastDeleteMessageTime) : 0;
}

long long MessageManager::getSysLastTime() {
  // The deleted time covers a gap: if the newest mail, at 200, is deleted and the rest end at 100,
  // a reload sets the last message time back to 100, yet the maximum is still 200 and the deleted
  // mail is not asked for again.
  const long long last = std::max(getLastMessageTime(), getLastDeleteMessageTime());
  return last > 0 ? last : VKTime::GetCurrentTime() - MessageData::kTimeoutSeconds;
}

void MessageManager::updateLastMessageTime() {
  // An empty list keeps the stored time, so losing the last mail to timeout or deletion does not
  // move the starting point of the next request back.
  if (sysDataArr_.empty()) return;
  long long newest = 0;
  for (const MessageDataPtr& mail : sysDataArr_) newest = std::max(newest, mail->getTimestamp());
  if (newest == getLastMessageTime()) return;
  (*record_)[kLastMessageTime] = newest;
  saveLater();
}

void MessageManager::saveSysMessage() {
  pf::Table list = pf::Table::array();
  for (const MessageDataPtr& mail : sysDataArr_) list.push_back(mail->toTable());
  // An empty mailbox is stored as a null table, not as the text "[]". Comparing with the stored
  // value first avoids scheduling a write when nothing changed.
  const pf::Table text = sysDataArr_.empty() ? pf::Table() : pf::Table(list.dump());
  if (text == pf::TableReader::field(*record_, kSysListJson)) return;
  LocalStore::put(*record_, kSysListJson, text);
  saveLater();
}

void MessageManager::setSysDataArr(std::vector<MessageDataPtr> messages) {
  sysDataArr_ = std::move(messages);
  saveSysMessage();
  updateLastMessageTime();
  updateIsHasUnread();
}

// ---- counting ----

void MessageManager::setFlags(bool hasUnread, bool hasHuafei, bool hasReal) {
  // The same event goes out after each field, so a listener on the first one sees the new unread
  // flag with the old goods flags; all three agree only at the last. unreadNum_ is already set by
  // then.
  isHasUnread_ = hasUnread;
  sendMsg(kDidUpdateMessageIsHasUnread);
  hasHuafei_ = hasHuafei;
  sendMsg(kDidUpdateMessageIsHasUnread);
  hasReal_ = hasReal;
  sendMsg(kDidUpdateMessageIsHasUnread);
}

void MessageManager::updateIsHasUnread() {
  int count = 0;
  // The goods flags start from their present values, so a recount can raise but not lower them.
  // Lowering is left to didShowAlert(), clearOldLocalData() and new counts from the server.
  bool unread = false, huafei = hasHuafei_, real = hasReal_;
  if (sysNum_ && *sysNum_ > 0) {
    unread = true;
    count = static_cast<int>(*sysNum_);
  }
  // Adds to the server's number: sysNum_ 3 with two unclaimed stored mails gives 5. A mail that
  // passes counts() must have award data, which is dereferenced here without a null test.
  for (const MessageDataPtr& mail : sysDataArr_) {
    if (!counts(mail)) continue;
    unread = true;
    ++count;
    huafei = huafei || mail->getAwardData()->hasHuafei();
    real = real || mail->getAwardData()->hasReal();
  }
  unreadNum_ = count;
  setFlags(unread, huafei, real);
}

bool MessageManager::getIsHasUnread() { return isHasUnread_ && gMgr().getLoginManager()->getIsLogin(); }

void MessageManager::updateMessageNumInfo(const pf::Table& info) {
  // Fields absent from the table overwrite the old values with 0 or false. The recount comes
  // before the announcement, so listeners of the unread response read finished counts.
  sysNum_ = pf::TableReader::fieldOr(info, "sysNum", 0LL);
  hasHuafei_ = pf::TableReader::fieldOr(info, "hasHuafei", false);
  hasReal_ = pf::TableReader::fieldOr(info, "hasReal", false);
  updateIsHasUnread();
  sendMsg(kResponseMessageUnread, pf::Table{{"data", info}, {"code", NetCode::OK}});
}

void MessageManager::didShowAlert() {
  // These must be cleared before the recount, which builds on them. Afterwards the red point
  // depends on the stored mails alone.
  sysNum_ = 0;
  hasHuafei_ = false;
  hasReal_ = false;
  updateIsHasUnread();
}

void MessageManager::clearOldLocalData() {
  isHasUnread_ = false;
  // An empty optional means that no count is known, unlike the 0 set by didShowAlert(). The stored
  // mails stay, and the recount is left to the next update.
  sysNum_.reset();
  hasHuafei_ = false;
  hasReal_ = false;
}

// ---- the list ----

SendResult MessageManager::requestSystemMessageList(std::int64_t uid) {
  if (uid == 0) return refused();
  // The time sent is one past the newest known mail, so 1000 goes out as 1001.
  return sendToGameServer<RequestSystemMessageList>(
      *this, pf::Table{{"uid", uid}, {"lastTimestamp", getSysLastTime() + 1}}, &MessageManager::responseSystemMessageList);
}

void MessageManager::responseSystemMessageList(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  // The pointer form of any_cast gives null instead of throwing when the answer holds no mail
  // list, which then counts as an empty one.
  const auto* built = std::any_cast<std::vector<MessageDataPtr>>(&answer.getResponseModel());
  const std::vector<MessageDataPtr> mails = built ? *built : std::vector<MessageDataPtr>();
  if (code == NetCode::OK) addMessageDataArr(mails);
  // Listeners get only the mails of this answer, not the whole mailbox.
  pf::Table data = pf::Table::array();
  for (const MessageDataPtr& mail : mails) data.push_back(mail->toTable());
  sendMsg(kResponseSystemMessageList, pf::Table{{"data", data}, {"code", code}});
}

// A mail the server sends again takes the stored one's place; new ones go in front, newest first.
void MessageManager::addMessageDataArr(const std::vector<MessageDataPtr>& messages) {
  if (messages.empty()) return;
  std::vector<MessageDataPtr> fresh = messages;
  // With stored ids 5, 4 and an answer of 6, 5, the new 5 replaces the old in place and is taken
  // out of fresh, so only 6 is inserted and the result is 6, 5, 4. Nothing is sorted here: the
  // order of new mails is that of the answer.
  for (MessageDataPtr& stored : sysDataArr_) {
    const auto same = std::find_if(fresh.begin(), fresh.end(),
                                   [&](const MessageDataPtr& mail) { return mail->getId() == stored->getId(); });
    if (same == fresh.end()) continue;
    stored = *same;
    fresh.erase(same);
  }
  sysDataArr_.insert(sysDataArr_.begin(), fresh.begin(), fresh.end());
  saveSysMessage();
  updateLastMessageTime();
  updateIsHasUnread();
}

// ---- counts ----

SendResult MessageManager::requestMessageUnread(std::int64_t uid) {
  if (uid == 0) return refused();
  return sendToGameServer<RequestMessageUnread>(
      *this, pf::Table{{"uid", uid}, {"sysLastTime", getSysLastTime() + 1}, {"usrLastTime", 0}},
      &MessageManager::responseMessageUnread);
}

void MessageManager::responseMessageUnread(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  const pf::Table data = answer.getResponseTable();
  if (code == NetCode::OK) {
    // Accepts either name for the count, sysMessageNum first: an answer with only sysNum 4 gives
    // 4, and one with neither gives 0. A failed answer leaves the old counts alone.
    sysNum_ = pf::TableReader::fieldOr(data, "sysMessageNum", pf::TableReader::fieldOr(data, "sysNum", 0LL));
    hasHuafei_ = pf::TableReader::fieldOr(data, "hasHuafei", false);
    hasReal_ = pf::TableReader::fieldOr(data, "hasReal", false);
    updateIsHasUnread();
  }
  sendMsg(kResponseMessageUnread, pf::Table{{"data", data}, {"code", code}});
}

// ---- claims and deletion ----

SendResult MessageManager::requestMessageAward(std::int64_t uid, int id) {
  if (uid == 0 || id == 0) return refused();
  // The request is built by hand because the handler needs the mail's id, which it captures, to
  // know which mail the answer belongs to.
  auto request = std::make_shared<RequestMessageAward>(
      pf::Table{{"uid", uid}, {"id", id}},
      [this, id](RequestBase& answer) {
        const auto* award = std::any_cast<AwardDataPtr>(&answer.getResponseModel());
        responseMessageAward(id, answer.getCode(), award && *award ? (*award)->toTable() : pf::Table());
      });
  return gSocketClient().sendGameServer(request);
}

void MessageManager::responseMessageAward(int id, int code, const pf::Table& answer) {
  pf::Table award;
  // Both lists are filled in as soon as one is present; with neither, data is announced as null.
  if (answer.is_object() && (answer.contains("items") || answer.contains("vipItems"))) {
    award = {{"items", pf::TableReader::listField(answer, "items")},
             {"vipItems", pf::TableReader::listField(answer, "vipItems")}};
  }
  if (code == NetCode::OK) {
    didAwardMessageDataWithId(id);
    updateIsHasUnread();
  }
  sendMsg(kResponseMessageAward, pf::Table{{"data", award}, {"code", code}, {"id", id}});
}

// The pointer shares the stored mail, so a change through it changes the mailbox entry itself.
MessageDataPtr MessageManager::findMessage(int id) const {
  const auto found =
      std::find_if(sysDataArr_.begin(), sysDataArr_.end(), [id](const MessageDataPtr& mail) { return mail->getId() == id; });
  return found == sysDataArr_.end() ? nullptr : *found;
}

// Beans live on the device, so a claim adds them here; an answer repeated for a claimed mail adds none.
MessageDataPtr MessageManager::didAwardMessageDataWithId(int id) {
  const MessageDataPtr mail = findMessage(id);
  if (!mail || mail->getIsDone()) return mail;
  // The mail is marked before any beans are added, since this mark is what stops a repeated
  // answer.
  mail->setDone(true);
  saveSysMessage();
  long long beans = 0;
  if (const auto& award = mail->getAwardData()) {
    // Bean items are summed and added in one call: 100 and 50 beans beside another item make one
    // addBean(150).
    for (const auto& item : award->getItemDataArr()) {
      if (item && item->getId() == ItemId::kBean) beans += item->getCount();
    }
  }
  if (beans > 0) gMgr().getUserManager()->addBean(beans);
  return mail;
}

MessageDataPtr MessageManager::deleteMessageDataWithId(int id) {
  // This copy of the pointer keeps the mail alive after the erase, for its time and the
  // announcement below.
  const MessageDataPtr mail = findMessage(id);
  if (!mail) return nullptr;
  sysDataArr_.erase(std::find(sysDataArr_.begin(), sysDataArr_.end(), mail));
  // The time only moves forward: deleting a mail of 300 and then one of 200 leaves 300.
  if (mail->getTimestamp() > getLastDeleteMessageTime()) {
    (*record_)[kLastDeleteMessageTime] = mail->getTimestamp();
    saveLater();
  }
  saveSysMessage();
  sendMsg(kDidDeleteMessageData, pf::Table{{"data", mail->toTable()}});
  return mail;
}

// ---- sending (developer tools) ----

SendResult MessageManager::requestSendSystemMessage(const pf::Table& uids, const std::string& content) {
#if MJ_IS_RELEASE
  (void)uids;
  (void)content;
  // Release builds refuse every call, whatever the arguments.
  return refused();
#else
  if (!uids.is_array() || uids.empty() || content.empty()) return refused();
  return sendToGameServer<RequestSendSystemMessage>(*this, pf::Table{{"uids", uids}, {"content", content}},
                                                    &MessageManager::responseSendSystemMessage);
#endif
}

void MessageManager::responseSendSystemMessage(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  // Fetches the sender's own list as well, since the sender may be among the receivers; without a
  // stored player the request is refused.
  if (code == NetCode::OK) requestSystemMessageList(storedUid());
  sendMsg(kResponseSendSystemMessage, pf::Table{{"data", answer.getResponseTable()}, {"code", code}});
}

}  // namespace mj
