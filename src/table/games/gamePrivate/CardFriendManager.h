#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/private/CardFriendData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The card friends of the private rooms: the list with its maximum and display order, the room
// search, applications and their answers, deletion, and the four card-friend pushes. The list is
// absent until the first list answer; the views display (and sort) this very list.
class CardFriendManager : public ManagerBase {
 public:
  using CardFriendList = std::vector<CardFriendDataPtr>;

  void init() override;
  void initPublishListener() override;

  // ---- the list ----
  const std::optional<CardFriendList>& getCardFriendList() const { return cardFriendList_; }
  void setCardFriendList(std::optional<CardFriendList> list) { cardFriendList_ = std::move(list); }
  int getMaxCardFriend() const { return maxCardFriend_; }
  void setMaxCardFriend(int maximum) { maxCardFriend_ = maximum; }
  // Count and maximum both 0 before the first list answer, so the list counts as full then.
  virtual bool isMaxCarFriendCount() const;
  // None before the first list answer.
  std::optional<std::int64_t> getCardFriendCount() const;
  CardFriendDataPtr getFriendDataByUid(int uid) const;
  bool isFriend(int uid) const { return getFriendDataByUid(uid) != nullptr; }
  // A card friend a player card offers to invite: online and free.
  bool isInvite(int uid) const;
  // The card friends who may be invited now (online, and free or watching), in list order; none
  // while the list is absent or empty.
  std::optional<CardFriendList> getInvitedList() const;
  // Online first, then free (or offline), watching, playing, then by uid; sorts the list itself.
  std::optional<CardFriendList> sortCardFriendListByStatus();
  void changeCardFriendStatus(int uid, bool online, int status);
  void deletFriend(int uid);
  // A new record with these values at the end of the list; dropped while no list is held.
  void addFriend(int uid, bool online, int status);

  const pf::Table& getSearchResult() const { return searchRoomData_; }
  void setSearchResult(pf::Table answer) { searchRoomData_ = std::move(answer); }
  const pf::Table& getApplyData() const { return applyData_; }
  void setApplyData(pf::Table push) { applyData_ = std::move(push); }
  std::optional<int> getDeleteUid() const { return deleteUid_; }
  void setDeleteUid(std::optional<int> uid) { deleteUid_ = uid; }

  // ---- requests ----
  SendResult requestCardFriendList();
  SendResult requestSearchRoom(int rid);
  // The room number as typed (digits, leading zeros kept); it travels as the schema's integer.
  SendResult requestSearchRoom(const std::string& digits);
  SendResult requestDeleteCardFriend(int uid);
  SendResult requestApplyCardFriend(int touid, const std::string& content, int type);
  // Answers an applicant: to become card friends, and to let him into the room.
  virtual SendResult requestDealApplyCardFriend(std::int64_t applicant, bool applyFriend, bool enterRoom);

  // ---- pushes ----
  void onPublishApplyCardFriend(const pf::Table& data);
  void onPublishDealApplyCardFriend(const pf::Table& data);
  void onPublishPrivatePlayerStatus(const pf::Table& data);
  void onPublishPrivateDelCardFriend(const pf::Table& data);

 private:
  template <class R>
  SendResult send(pf::Table data, void (CardFriendManager::*answered)(RequestBase&, const pf::Table&)) {
    return sendToGameServer<R>(*this, std::move(data), answered);
  }
  void responseCardFriendList(RequestBase& answer, const pf::Table& sent);
  void responseSearchRoom(RequestBase& answer, const pf::Table& sent);
  void responseDeleteCardFriend(RequestBase& answer, const pf::Table& sent);
  void responseApplyCardFriend(RequestBase& answer, const pf::Table& sent);
  void responseDealApplyCardFriend(RequestBase& answer, const pf::Table& sent);
  // A failed answer is also a seat error for the table's listeners.
  static void announceFailure(int code);

  std::optional<CardFriendList> cardFriendList_;
  int maxCardFriend_ = 0;
  pf::Table searchRoomData_;
  pf::Table applyData_;
  std::optional<int> deleteUid_;
};

}  // namespace mj
