// The private hall's bus handlers: the answers and pushes that change the hall while it is up.
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "ui/controllers/PrivateHallController.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// A payload without a code reads as 0, so how a missing code is treated depends on how 0 compares
// with the NetCode values the handlers test.
int codeOf(const BusPayload& msg) { return pf::TableReader::fieldOr(msg.data, "code", 0); }

// The result refers into the message or to one shared empty object, so it costs no copy but must
// not be kept after the message is gone. A payload that is no object, or has no "data" key, gives
// the empty object, and callers can look up fields without a check of their own.
const pf::Table& dataOf(const BusPayload& msg) {
  static const pf::Table kNone = pf::Table::object();
  const auto it = msg.data.is_object() ? msg.data.find("data") : msg.data.end();
  return msg.data.is_object() && it != msg.data.end() ? *it : kNone;
}

}  // namespace

void PrivateHallController::initEventListener() {
  ControllerBase::initEventListener();
  registerHallEvents();
}

void PrivateHallController::registerHallEvents() {
  using Handler = void (PrivateHallController::*)(const BusPayload&);
  // One member pointer type covers these rows, so a new handler must take a const BusPayload& and
  // return void.
  const std::pair<const char*, Handler> handlers[] = {
      {EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO, &PrivateHallController::handleSelfRoomInfo},
      {EVENT_RESPONSE_PRIVATE_PAYBACK, &PrivateHallController::handlePayback},
      {EVENT_RESPONSE_PRIVATE_SEARCH_ROOM, &PrivateHallController::handleSearchRoom},
      {EVENT_RESPONSE_HEART_INFO, &PrivateHallController::handleHeartInfo},
      {EVENT_RESPONSE_DEL_CARD_FRIEND, &PrivateHallController::handleDelCardFriend},
      {"onPublishUserGold", &PrivateHallController::handleUserGold},
  };
  for (const auto& [name, handler] : handlers) {
    // The init capture copies the member pointer into the lambda. The array is local and gone once
    // this method returns, while the lambda runs later.
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); }, name);
  }
  // These pushes serve only as a signal: their payload is ignored and the rooms are redrawn.
  for (const char* name : {"onPublishPrivateEnterRoom", "onPublishPrivatePlayerNumber"}) {
    regMsg(this, [this](const std::string&, const BusPayload&) { reloadRoomInfo(); }, name);
  }
  for (const char* name : {EVENT_RESPONSE_CARD_FRIEND_LIST, "onPublishPrivatePlayerStatus", "onPublishPrivateDelCardFriend"}) {
    regMsg(this, [this](const std::string&, const BusPayload&) { reloadCardfriend(); }, name);
  }
}

void PrivateHallController::handleSelfRoomInfo(const BusPayload& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  reloadRoomInfo();
  reloadPrivateProfile();
  checkOwe();
}

// A failed payback leaves the debt and both dialogs as they are.
void PrivateHallController::handlePayback(const BusPayload& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  auto hall = gMgr().getPrivateHallManager();
  // The amount comes from the stored debt, so the toast must be built before the reset: with 300
  // owed it names 300, in the other order it would name 0.
  toast("您支付了" + std::to_string(hall->getOwe()) + "金币，上个牌局欠款已结清");
  // With the debt at zero, later gold pushes no longer make handleUserGold ask for a payback.
  hall->setOwe(0);
  if (auto alerts = getAlertRootLayer()) {
    alerts->removeAlertLayerWithId(AlertId::kPrivateGoldAlertLayer);
    alerts->removeAlertLayerWithId(AlertId::kPrivateOweGoldAlertLayer);
  }
}

void PrivateHallController::handleSearchRoom(const BusPayload& msg) {
  const int code = codeOf(msg);
  if (code == NetCode::PRIVATE::NOT_RID) {
    toast("您输入的房间号不存在");
    return;
  }
  if (code != NetCode::OK) return;
  const pf::Table& answer = dataOf(msg);
  // The field is optional, and an empty optional equals neither 1 nor 2, so an answer without
  // "fail" goes on to the result dialog.
  const auto fail = pf::TableReader::fieldAs<int>(answer, "fail");
  if (fail == 1) {
    toast("该房主不允许陌生人申请进入房间");
  } else if (fail == 2) {
    toast("您的牌友已满");
  } else if (auto alerts = getPrivateAlertRootLayer()) {
    alerts->showSearchResultAlertLayer(answer);
  }
}

void PrivateHallController::handleHeartInfo(const BusPayload& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  const auto& info = gMgr().getPrivateHallManager()->getSelfRoomInfo();
  if (!info) return;
  const pf::Table& answer = dataOf(msg);
  // Each field is taken over only when the answer carries it; an absent one keeps its earlier
  // value instead of becoming 0.
  if (const auto heart = pf::TableReader::fieldAs<int>(answer, "heart")) info->setHeart(*heart);
  if (const auto time = pf::TableReader::fieldAs<int>(answer, "heartUpdateTime")) info->setHeartUpdateTime(*time);
  reloadPrivateProfile();
}

void PrivateHallController::handleDelCardFriend(const BusPayload& msg) {
  const int code = codeOf(msg);
  if (code == NetCode::OK) {
    toast("删除成功");
    reloadCardfriend();
  } else if (code == NetCode::PRIVATE::DEL_CARD_FRIEND_PLAYING) {
    toast("该玩家与您在同一个房间有暂停中的牌局，无法删除");
  }
}

void PrivateHallController::handleOnUserItems(const BusPayload& msg) {
  ControllerBase::handleOnUserItems(msg);
  // The flag sits at the top level of the payload, not under "data". The items push only triggers
  // the request; the count itself arrives through handleHeartInfo.
  if (pf::TableReader::fieldOr(msg.data, "isHeart", false)) gMgr().getPrivateHallManager()->requestHeartInfo();
}

void PrivateHallController::handleUserGold(const BusPayload&) {
  if (gMgr().getPrivateHallManager()->getOwe() > 0) gMgr().getPrivateHallManager()->requestPayback();
}

}  // namespace mj
