/*
 * Holds what the private hall shows of the player's own room, debt, hearts and records, filled by
 * server answers and one push. Requests go through send, which binds a member function as the
 * answer handler. The handler stores the values of a successful answer and then calls announce, so
 * listeners find the manager already updated. A failed answer leaves the stored values as they
 * were.
 */
#include "table/games/gamePrivate/PrivateHallManager.h"

#include "services/configs/EventConfig.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/request/private/PrivateRequests.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/MsgManager.h"
#include "table/network/publish/private/PrivatePublishes.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

int ownUid() { return getOwnUid().value_or(0); }

}  // namespace

void PrivateHallManager::init() {
  ManagerBase::init();
  roomId_ = 0;
  peopleNum_ = 0;
  status_.reset();
  owe_ = 0;
  gift_.reset();
  selfRoomInfo_.reset();
  recordList_ = pf::Table();
  heartUpdateTime_ = 0;
  heartUpdate_ = false;
  heart_.reset();
  kickHostData_ = pf::Table();
}

void PrivateHallManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishPrivatePlayerNumber>(
      [this](PublishBase& push) { onPublishPrivatePlayerNumber(push.getResponseTable()); }));
}

template <class R>
SendResult PrivateHallManager::send(pf::Table data, void (PrivateHallManager::*answered)(RequestBase&)) {
  // The callback holds a plain this, so the manager must still exist when the answer arrives.
  auto request = std::make_shared<R>(std::move(data), [this, answered](RequestBase& answer) { (this->*answered)(answer); });
  return gSocketClient().sendGameServer(request);
}

SendResult PrivateHallManager::requestPrivateSelfRoomInfo() {
  return send<RequestPrivateSelfRoomInfo>({{"uid", ownUid()}}, &PrivateHallManager::responseSelfRoomInfo);
}

SendResult PrivateHallManager::requestGameRecord() {
  return send<RequestGameRecord>({{"uid", ownUid()}}, &PrivateHallManager::responseGameRecord);
}

SendResult PrivateHallManager::requestGameDetail(int uid, std::int64_t gameId) {
  return send<RequestGameRecordDetail>({{"uid", uid}, {"gameId", gameId}}, &PrivateHallManager::responseGameDetail);
}

SendResult PrivateHallManager::requestPayback() {
  return send<RequestPrivatePayback>({{"uid", ownUid()}}, &PrivateHallManager::responsePayback);
}

SendResult PrivateHallManager::requestHeartInfo() {
  return send<RequestHeartInfo>({{"uid", ownUid()}}, &PrivateHallManager::responseHeartInfo);
}

void PrivateHallManager::announce(const char* event, RequestBase& answer) {
  if (answer.getCode() != NetCode::OK) {
    sendMsg(EVENT_SEAT_ERROR, pf::Table{{"code", answer.getCode()}, {"data", pf::Table::object()}});
  }
  pf::Table data = answer.getResponseTable();
  std::any model = answer.getResponseModel();
  // The own-room answer has a typed model, so its table form is built from that. Other models give
  // a null info and keep the raw response table; *info is tested as well, because the model may
  // hold an empty pointer.
  if (const auto* info = std::any_cast<PrivateSelfRoomInfoPtr>(&model); info && *info) data = (*info)->totable();
  sendMsg(event, BusPayload(pf::Table{{"code", answer.getCode()}, {"data", data}}, model));
}

void PrivateHallManager::responseSelfRoomInfo(RequestBase& answer) {
  // This value form of any_cast throws on another type, so an OK answer must carry a
  // PrivateSelfRoomInfoPtr. A failed answer is not cast at all and gives null, which skips the
  // copying below.
  const auto info = answer.getCode() == NetCode::OK ? std::any_cast<PrivateSelfRoomInfoPtr>(answer.getResponseModel())
                                                    : nullptr;
  if (info) {
    roomId_ = info->getRid();
    peopleNum_ = info->getPeople();
    status_ = info->getStatus();
    owe_ = info->getOwe();
    gift_ = info->getGift();
    heartUpdateTime_ = info->getHeartUpdateTime();
    // The wire sends a number; any value but 0 counts as true.
    heartUpdate_ = info->getHeartUpdate() != 0;
    heart_ = info->getHeart();
    selfRoomInfo_ = info;
  }
  announce(EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO, answer);
}

void PrivateHallManager::responseGameRecord(RequestBase& answer) {
  // After a failure the earlier record list stays available.
  if (answer.getCode() == NetCode::OK) recordList_ = pf::TableReader::field(answer.getResponseTable(), "gameList");
  announce(EVENT_RESPONSE_PRIVATE_GAME_RECORD, answer);
}

void PrivateHallManager::responseGameDetail(RequestBase& answer) { announce(EVENT_RESPONSE_RECORD_DETAIL, answer); }

void PrivateHallManager::responsePayback(RequestBase& answer) { announce(EVENT_RESPONSE_PRIVATE_PAYBACK, answer); }

void PrivateHallManager::responseHeartInfo(RequestBase& answer) {
  if (answer.getCode() == NetCode::OK) {
    // Only the heart count changes here; the refill time and flag come with the own-room answer.
    if (const auto heart = pf::TableReader::fieldAs<int>(answer.getResponseTable(), "heart")) heart_ = *heart;
  }
  announce(EVENT_RESPONSE_HEART_INFO, answer);
}

void PrivateHallManager::onPublishPrivatePlayerNumber(const pf::Table& data) {
  // A push without a readable number keeps the old count but still reaches the listeners.
  if (const auto number = pf::TableReader::fieldAs<int>(data, "number")) peopleNum_ = *number;
  sendMsg("onPublishPrivatePlayerNumber", pf::Table{{"data", data}});
}

}  // namespace mj
