/*
 * Keeps the card friend list, the last room search and the last application in step with the
 * server, and passes answers and pushes on to the views as messages. Requests leave through send
 * together with a member function that handles the answer; a handler that changes held state does
 * so before it sends its event, so a listener reading the manager back finds the new values.
 * Pushes follow the same path through handlers registered in initPublishListener. Friend records
 * are held by pointer, so a status change shows in lists handed out earlier.
 */
#include "table/games/gamePrivate/CardFriendManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/request/private/PrivateRequests.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/MsgManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/network/publish/private/PrivatePublishes.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Falls back to 0 while no own uid is known, so a request still carries a number.
int ownUid() { return getOwnUid().value_or(0); }

// Free friends come before watching ones, watching ones before playing ones.
int statusRank(int status) {
  // This is a sort key, not the wire status. A value that is neither kPlay nor kWatch ranks 0 and
  // sorts with the free friends.
  if (status == static_cast<int>(CardFriendStatusConfig::kPlay)) return 2;
  if (status == static_cast<int>(CardFriendStatusConfig::kWatch)) return 1;
  return 0;
}

// Example: an online free friend 9 comes before an online playing friend 3, since rank 0 is below
// rank 2; if both are free, the uid decides and 3 comes first. Two equal records compare false
// both ways, which std::stable_sort requires of its comparison.
bool showsBefore(const CardFriendDataPtr& a, const CardFriendDataPtr& b) {
  if (a->getOnline() != b->getOnline()) return a->getOnline();
  if (statusRank(a->getStatus()) != statusRank(b->getStatus())) {
    return statusRank(a->getStatus()) < statusRank(b->getStatus());
  }
  return a->getUid() < b->getUid();
}

}  // namespace

void CardFriendManager::init() {
  ManagerBase::init();
  // Makes the list absent rather than empty, so getCardFriendCount gives none again instead of 0.
  cardFriendList_.reset();
  maxCardFriend_ = 0;
  searchRoomData_ = pf::Table();
  applyData_ = pf::Table();
  deleteUid_.reset();
}

void CardFriendManager::initPublishListener() {
  clearPublishListener();
  // Turns a member function into the callback a push listener takes. The inner lambda copies the
  // handler, because the parameter is gone when a push arrives, and holds a plain this, so the
  // listeners must not outlive the manager.
  auto passOn = [this](void (CardFriendManager::*handler)(const pf::Table&)) {
    return [this, handler](PublishBase& push) { (this->*handler)(push.getResponseTable()); };
  };
  publisherArr_.push_back(std::make_shared<PublishApplyCardFriend>(passOn(&CardFriendManager::onPublishApplyCardFriend)));
  publisherArr_.push_back(
      std::make_shared<PublishDealApplyCardFriend>(passOn(&CardFriendManager::onPublishDealApplyCardFriend)));
  publisherArr_.push_back(
      std::make_shared<PublishPrivatePlayerStatus>(passOn(&CardFriendManager::onPublishPrivatePlayerStatus)));
  publisherArr_.push_back(
      std::make_shared<PublishPrivateDelCardFriend>(passOn(&CardFriendManager::onPublishPrivateDelCardFriend)));
}

// ---- the list ----

bool CardFriendManager::isMaxCarFriendCount() const {
  // The comparison includes equality: 50 friends with a maximum of 50 are full, 49 are not.
  return getCardFriendCount().value_or(0) >= maxCardFriend_;
}

std::optional<std::int64_t> CardFriendManager::getCardFriendCount() const {
  if (!cardFriendList_) return std::nullopt;
  return static_cast<std::int64_t>(cardFriendList_->size());
}

// Searches from the front and gives the first match, or null for an unknown uid or an absent list.
// The pointer leads to the list's own record, which is how changeCardFriendStatus edits it in
// place.
CardFriendDataPtr CardFriendManager::getFriendDataByUid(int uid) const {
  if (!cardFriendList_) return nullptr;
  for (const auto& friendData : *cardFriendList_) {
    if (friendData->getUid() == uid) return friendData;
  }
  return nullptr;
}

// A card offers the invitation only to a friend who is free; watching friends may sit in another
// room's crowd.
bool CardFriendManager::isInvite(int uid) const {
  const auto friendData = getFriendDataByUid(uid);
  return friendData && friendData->getOnline() && friendData->getStatus() == static_cast<int>(CardFriendStatusConfig::kFree);
}

// The invite list also holds online friends who watch: an onlooker of the own room is seated from it.
std::optional<CardFriendManager::CardFriendList> CardFriendManager::getInvitedList() const {
  if (!cardFriendList_ || cardFriendList_->empty()) return std::nullopt;
  // A list with entries of whom nobody qualifies gives an empty vector, not none, so callers have
  // to handle both results.
  CardFriendList invited;
  for (const auto& friendData : *cardFriendList_) {
    const int status = friendData->getStatus();
    if (friendData->getOnline() && (status == static_cast<int>(CardFriendStatusConfig::kFree) ||
                                    status == static_cast<int>(CardFriendStatusConfig::kWatch))) {
      invited.push_back(friendData);
    }
  }
  return invited;
}

// An emptied list reads as none, as before the first answer: the views show their empty state.
std::optional<CardFriendManager::CardFriendList> CardFriendManager::sortCardFriendListByStatus() {
  if (!cardFriendList_ || cardFriendList_->empty()) return std::nullopt;
  std::stable_sort(cardFriendList_->begin(), cardFriendList_->end(), showsBefore);
  // The vector is copied but its pointers lead to the same records, so later status changes are
  // seen through it while its order stays as sorted here.
  return cardFriendList_;
}

// A uid outside the list is ignored. The list is not sorted again here; the new place shows after
// the next sortCardFriendListByStatus.
void CardFriendManager::changeCardFriendStatus(int uid, bool online, int status) {
  if (const auto friendData = getFriendDataByUid(uid)) {
    friendData->setOnline(online);
    friendData->setStatus(status);
  }
}

void CardFriendManager::addFriend(int uid, bool online, int status) {
  if (!cardFriendList_) return;
  // Neither the maximum nor an existing record with this uid is checked here; isFriend tells a
  // caller whether the uid is already held.
  cardFriendList_->push_back(CardFriendData::create(pf::Table{{"uid", uid}, {"online", online}, {"status", status}}));
}

// Removes every record with this uid, so 3, 5, 5, 8 without 5 becomes 3, 8. Losing the last friend
// leaves an empty list, not an absent one: the count is then 0.
void CardFriendManager::deletFriend(int uid) {
  if (!cardFriendList_) return;
  auto& list = *cardFriendList_;
  list.erase(std::remove_if(list.begin(), list.end(), [uid](const auto& f) { return f->getUid() == uid; }), list.end());
}

// ---- requests ----

SendResult CardFriendManager::requestCardFriendList() {
  return send<RequestCardFriendList>({{"uid", ownUid()}}, &CardFriendManager::responseCardFriendList);
}

SendResult CardFriendManager::requestSearchRoom(int rid) {
  return send<RequestPrivateSearchRoom>({{"rid", rid}}, &CardFriendManager::responseSearchRoom);
}

SendResult CardFriendManager::requestSearchRoom(const std::string& digits) {
  // Ten digits overflow an int: the number is read as 64 bits.
  const bool valid = !digits.empty() && digits.size() <= 18 &&
                     std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  // The check protects std::stoll, which throws on text without digits or on overflow. Eighteen
  // digits stay below the 64-bit limit of about 9.22e18, while nineteen may pass it. A refused
  // entry sends no request, so no answer event follows.
  if (!valid) return SendResult{false, "bad room number"};
  return send<RequestPrivateSearchRoom>({{"rid", std::stoll(digits)}}, &CardFriendManager::responseSearchRoom);
}

SendResult CardFriendManager::requestDeleteCardFriend(int uid) {
  // responseDeleteCardFriend reads "touid" back from this sent table, so the key must stay the
  // same in both places.
  return send<RequestDelCardFriend>({{"fromuid", ownUid()}, {"touid", uid}}, &CardFriendManager::responseDeleteCardFriend);
}

SendResult CardFriendManager::requestApplyCardFriend(int touid, const std::string& content, int type) {
  return send<RequestApplyCardFriend>({{"fromuid", ownUid()}, {"touid", touid}, {"content", content}, {"type", type}},
                                      &CardFriendManager::responseApplyCardFriend);
}

SendResult CardFriendManager::requestDealApplyCardFriend(std::int64_t applicant, bool applyFriend, bool enterRoom) {
  return send<ResquestDealApplyCardFriend>(
      {{"fromuid", ownUid()}, {"touid", applicant}, {"applyFriend", applyFriend}, {"enterRoom", enterRoom}},
      &CardFriendManager::responseDealApplyCardFriend);
}

void CardFriendManager::announceFailure(int code) {
  sendMsg(EVENT_SEAT_ERROR, pf::Table{{"code", code}, {"data", pf::Table::object()}});
}

void CardFriendManager::responseCardFriendList(RequestBase& answer, const pf::Table&) {
  // The pointer form of any_cast gives null for another type instead of throwing. An OK answer
  // without this model leaves list and maximum unchanged, and the event carries an empty object.
  const auto* model = std::any_cast<CardFriendListAnswer>(&answer.getResponseModel());
  pf::Table data = pf::Table::object();
  if (answer.getCode() == NetCode::OK && model) {
    // The list is replaced whole, so an answer without one makes it absent again.
    cardFriendList_ = model->cardFriendList;
    maxCardFriend_ = pf::TableReader::as<int>(model->maxCardFriend).value_or(0);
    if (model->cardFriendList) {
      pf::Table list = pf::Table::array();
      for (const auto& friendData : *model->cardFriendList) list.push_back(friendData->totable());
      data["cardFriendList"] = list;
    }
    data["maxCardFriend"] = model->maxCardFriend;
  } else if (answer.getCode() != NetCode::OK) {
    announceFailure(answer.getCode());
  }
  sendMsg(EVENT_RESPONSE_CARD_FRIEND_LIST, BusPayload(answerPayload(answer.getCode(), data), answer.getResponseModel()));
}

void CardFriendManager::responseSearchRoom(RequestBase& answer, const pf::Table&) {
  // A failed search keeps the previous result for getSearchResult, while the event carries the
  // failed answer.
  if (answer.getCode() == NetCode::OK) searchRoomData_ = answer.getResponseTable();
  sendMsg(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM, answerPayload(answer.getCode(), answer.getResponseTable()));
}

void CardFriendManager::responseDeleteCardFriend(RequestBase& answer, const pf::Table& sent) {
  pf::Table data = answer.getResponseTable();
  if (answer.getCode() == NetCode::OK) {
    // The deleted friend is taken from the request as sent, so the answer need not name him.
    const int touid = pf::TableReader::fieldOr(sent, "touid", 0);
    deletFriend(touid);
    // Writing a key needs an object, and the answer may hold something else.
    if (!data.is_object()) data = pf::Table::object();
    data["touid"] = touid;
  } else {
    announceFailure(answer.getCode());
  }
  sendMsg(EVENT_RESPONSE_DEL_CARD_FRIEND, answerPayload(answer.getCode(), data));
}

void CardFriendManager::responseApplyCardFriend(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() != NetCode::OK) announceFailure(answer.getCode());
  sendMsg(EVENT_RESPONSE_PRIVATE_APPLY_CARD_FRIEND, answerPayload(answer.getCode(), answer.getResponseTable()));
}

void CardFriendManager::responseDealApplyCardFriend(RequestBase& answer, const pf::Table& sent) {
  if (answer.getCode() == NetCode::OK) {
    // An accepted applicant is a card friend now.
    if (pf::TableReader::fieldOr(sent, "applyFriend", false)) requestCardFriendList();
  } else {
    announceFailure(answer.getCode());
  }
  sendMsg(EVENT_RESPONSE_ACTION, answerPayload(answer.getCode(), answer.getResponseTable()));
}

// ---- pushes ----

void CardFriendManager::onPublishApplyCardFriend(const pf::Table& data) {
  // Stored before the message goes out, so getApplyData already gives this application to its
  // listeners. A later push replaces it.
  applyData_ = data;
  sendMsg("onPublishApplyCardFriend", pf::Table{{"data", data}});
}

void CardFriendManager::onPublishDealApplyCardFriend(const pf::Table& data) {
  // Accepted or refused, the host's answer may have changed the list.
  if (data.is_object() && !data.empty()) requestCardFriendList();
  sendMsg("onPublishDealApplyCardFriend", pf::Table{{"data", data}});
}

void CardFriendManager::onPublishPrivatePlayerStatus(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  if (uid) {
    // Missing fields read as offline and status 0.
    const bool online = pf::TableReader::fieldOr(data, "online", false);
    const int status = pf::TableReader::fieldOr(data, "status", 0);
    auto rooms = gMgr().getPrivateManager();
    // Desk players and card friends are separate records, so a friend at the desk needs both
    // updates.
    if (rooms->isInDesk(*uid)) rooms->updateDeskStatus(*uid, online, status);
    changeCardFriendStatus(*uid, online, status);
  }
  sendMsg("onPublishPrivatePlayerStatus", pf::Table{{"data", data}});
}

void CardFriendManager::onPublishPrivateDelCardFriend(const pf::Table& data) {
  // A push without a readable uid removes nobody but is still passed on.
  if (const auto uid = pf::TableReader::fieldAs<int>(data, "fromuid")) deletFriend(*uid);
  sendMsg("onPublishPrivateDelCardFriend", pf::Table{{"data", data}});
}

}  // namespace mj
