#pragma once
#include <cstdint>
#include <optional>

#include "services/configs/PrivateHallConfig.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/private/PrivateSelfRoomInfo.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The player's own side of the private rooms, as the private hall shows it: the own room (number,
// people, state), the gold still owed and its payback, the hearts with their refill, the first-use
// gift, the game records and the note that the player was asked to leave a room. Each field holds
// the last answer; nothing expires them.
class PrivateHallManager : public ManagerBase {
 public:
  void init() override;
  void initPublishListener() override;

  int getRoomId() const { return roomId_; }
  void setRoomId(int rid) { roomId_ = rid; }
  int getPeopleNum() const { return peopleNum_; }
  void setPeopleNum(int people) { peopleNum_ = people; }
  // None before the first own-room answer.
  std::optional<int> getStatus() const { return status_; }
  void setStatus(std::optional<int> status) { status_ = status; }
  long long getOwe() const { return owe_; }
  void setOwe(long long owe) { owe_ = owe; }
  std::optional<int> getGift() const { return gift_; }
  void setGift(std::optional<int> gift) { gift_ = gift; }
  const PrivateSelfRoomInfoPtr& getSelfRoomInfo() const { return selfRoomInfo_; }
  void setSelfRoomInfo(PrivateSelfRoomInfoPtr info) { selfRoomInfo_ = std::move(info); }
  // None until a record answer carried a `gameList`.
  const pf::Table& getRecordList() const { return recordList_; }
  void setRecordList(pf::Table list) { recordList_ = std::move(list); }
  int getHeartUpdateTime() const { return heartUpdateTime_; }
  void setHeartUpdateTime(int seconds) { heartUpdateTime_ = seconds; }
  bool getHeartUpdate() const { return heartUpdate_; }
  void setHeartUpdate(bool update) { heartUpdate_ = update; }
  std::optional<int> getHeart() const { return heart_; }
  void setHeart(std::optional<int> heart) { heart_ = heart; }
  const pf::Table& getKickHostData() const { return kickHostData_; }
  void setKickHostData(pf::Table data) { kickHostData_ = std::move(data); }

  // ---- requests ----
  SendResult requestPrivateSelfRoomInfo();
  SendResult requestGameRecord();
  SendResult requestGameDetail(int uid, std::int64_t gameId);
  SendResult requestPayback();
  SendResult requestHeartInfo();

  void onPublishPrivatePlayerNumber(const pf::Table& data);

 private:
  template <class R>
  SendResult send(pf::Table data, void (PrivateHallManager::*answered)(RequestBase&));
  void responseSelfRoomInfo(RequestBase& answer);
  void responseGameRecord(RequestBase& answer);
  void responseGameDetail(RequestBase& answer);
  void responsePayback(RequestBase& answer);
  void responseHeartInfo(RequestBase& answer);
  // A failed answer is also a seat error, then the answer's own event follows.
  static void announce(const char* event, RequestBase& answer);

  int roomId_ = 0;
  int peopleNum_ = 0;
  std::optional<int> status_;
  long long owe_ = 0;
  std::optional<int> gift_;
  PrivateSelfRoomInfoPtr selfRoomInfo_;
  pf::Table recordList_;
  int heartUpdateTime_ = 0;
  bool heartUpdate_ = false;
  std::optional<int> heart_;
  pf::Table kickHostData_;
};

}  // namespace mj
