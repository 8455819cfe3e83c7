// The controller's bus handlers: what every screen shows of the results that arrive while it is up.
#include <utility>

#include "ui/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/arena/ArenaManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "services/models/user/UserManager.h"
#include "services/launcher/AppToLaunch.h"
#include "services/configs/IdConfig.h"
#include "services/models/pay/OrderStatus.h"
#include "services/network/NetCode.h"
#include "ui/uikit/StandInAlertLayer.h"
#include "services/utils/VKData.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "ui/views/ApplicationVerifier.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

// An absent or non-numeric code reads as no code, which no row treats as a success.
std::optional<int> codeOf(const BusPayload& msg) {
  const pf::Table& code = pf::TableReader::field(msg.data, "code");
  return code.is_number() ? std::optional<int>(code.get<int>()) : std::nullopt;
}

bool isCode(const BusPayload& msg, int code) { return codeOf(msg) == code; }

bool hasData(const BusPayload& msg) {
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  return !data.is_null() && !(data.is_object() && data.empty());
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Some toasts go to the screen that is up, whichever controller heard the event.
void toastOnCurrent(const std::string& text) {
  AppContext* application = app();
  if (ControllerBasePtr shown = application ? application->getController() : nullptr) {
    shown->addToast(text, ToastRootLayer::kDefaultDuration);
  }
}

void enter(const std::string& sceneName) {
  if (AppContext* application = app()) application->enterScene(sceneName);
}

ControllerBasePtr currentController() {
  AppContext* application = app();
  return application ? application->getController() : nullptr;
}

// The order an order update carries: the object itself, or its record in `data`.
OrderDataPtr orderOf(const BusPayload& msg) {
  if (const auto* order = msg.getObject<OrderDataPtr>()) return *order;
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  if (!data.is_object() || data.empty()) return nullptr;
  const pf::Table& goodsId = pf::TableReader::field(data, "goodsId");
  auto goods = goodsId.is_number_integer() ? gMgr().getGoodsManager()->getGoodsWithId(goodsId.get<int>()) : nullptr;
  auto order = std::make_shared<OrderData>(std::move(goods), pf::TableReader::fieldOr(data, "errMsg", ""));
  const pf::Table& status = pf::TableReader::field(data, "status");
  if (status.is_number_integer()) order->setStatus(status.get<int>());
  return order;
}

// A round on the table that the player is playing makes him unable to answer an invitation.
bool isPlayingRound() {
  const auto& round = gMgr().getSeatManager()->getSeatData();
  return round && (round->getStatus() == kSeatPlaying || round->getStatus() == kSeatLack);
}

}  // namespace

void ControllerBase::initEventListener() {
  using Handler = void (ControllerBase::*)(const BusPayload&);
  std::vector<std::pair<const char*, Handler>> hooks = {
      {"didResponseSelfInfo", &ControllerBase::handleDidResponseSelfInfo},
      {"didResponseUserInfo", &ControllerBase::handleDidResponseUserInfo},
      {"responseBagInfo", &ControllerBase::handleBagInfo},
      {"onPublishAchievement", &ControllerBase::handleOnAchievement},
      {"onPublishTask", &ControllerBase::handleOnTask},
      {"responseSignAward", &ControllerBase::handleSignAward},
      {"kDidUpdateOrderResult", &ControllerBase::handleDidUpdateOrderResult},
      {"e_middle_image_picker_result", &ControllerBase::handleImagePickerResult},
      {"kDidAddBean", &ControllerBase::handleDidAddBean},
  };
  if constexpr (!kIsRelease) hooks.emplace_back("on.debug", &ControllerBase::handleDebug);
  const std::pair<const char*, Handler> rest[] = {
      {EVENT_SOCKET_CLOSE, &ControllerBase::handleSocketConnectError},
      {EVENT_SOCKET_CONNECT_FAIL, &ControllerBase::handleSocketConnectFail},
      {EVENT_HTTP_REQUEST_FAIL, &ControllerBase::handleHttpRequestFail},
      {EVENT_RECONNECT_TIMEOUT, &ControllerBase::handleReconnectTimeout},
      {EVENT_DID_LEVEL_UP, &ControllerBase::handleLevelUp},
      {"responseSocketEntry", &ControllerBase::handleLoginSuccess},
      {EVENT_NETWORK_STATUS_CHANGE, &ControllerBase::handleNetworkChange},
      {"didResponseVipAddLevel", &ControllerBase::handDidResponseVipAddLevel},
      {"onPublishTitle", &ControllerBase::handleOnTitle},
      {"responseGetNewbieGift", &ControllerBase::handleGetNewbieGift},
      {"responseMarqueeInfo", &ControllerBase::handleMarqueeInfo},
      {"kDidGetSysMarqueeInfo", &ControllerBase::handleSysMarqueeInfo},
      {"onSetMarqueeInfo", &ControllerBase::handleMarqueeInfo},
      {"responseBuyGoods", &ControllerBase::handleBuyGoods},
      {"onPublishUserItems", &ControllerBase::handleOnUserItems},
      {"onResponseEnterRoom", &ControllerBase::handleOnResponseEnterRoom},
      {"onPublishApplyCardFriend", &ControllerBase::handlePublishApplyCardFriend},
      {"onPublishDealApplyCardFriend", &ControllerBase::handlePublishDealApplyCardFriend},
      {"onPublishPrivateInviteRoom", &ControllerBase::handlePublishPrivateInviteRoom},
      {"onPublishArenaInviteTeam", &ControllerBase::handleOnArenaInviteTeam},
      {"responseArenaDealInviteTeam", &ControllerBase::handleArenaDealInviteTeam},
      {"responseArenaEnterTeam", &ControllerBase::handleArenaEnterTeam},
      {"isAtGameArenaing", &ControllerBase::handleIsAtGameArenaing},
      {"e_middle_qq_share_result", &ControllerBase::handleQqShareResult},
      {"e_middle_wx_share_result", &ControllerBase::handleWxShareResult},
      {"e_middle_pyq_share_result", &ControllerBase::handlePyqShareResult},
      {"hasDidThroughApplyPlayer", &ControllerBase::handlerHasDidThroughApplyPlayer},
      {"responseFriendDealApplyAdd", &ControllerBase::handlerFriendDealApplyAdd},
      {"responseFriendApplyAdd", &ControllerBase::handlerFriendApplyAdd},
      {"responseFriendDelete", &ControllerBase::handlerFriendDelete},
      {"e_response_rankmatch_sign_up", &ControllerBase::handlerRankmatchSignup},
      {"responseArenaLevelInfo", &ControllerBase::handleResponseArenaLevelInfo},
      {"responseQianyiGetAward", &ControllerBase::handleQianyiGetAward},
      {"responseHongBaoRecycle", &ControllerBase::handleBinFenPackagePayed},
      {"responseRedSignAward", &ControllerBase::handleRedSignAward},
      {"e_on_user_system_info", &ControllerBase::handleUserSystemInfo},
  };
  hooks.insert(hooks.end(), std::begin(rest), std::end(rest));
  for (const auto& [name, handler] : hooks) {
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); },
           name);
  }
}

void ControllerBase::handleDidResponseSelfInfo(const BusPayload&) { reloadProfile(); }

void ControllerBase::handleDidResponseUserInfo(const BusPayload& msg) {
  if (pf::TableReader::fieldOr(msg.data, "isSelfInfo", false)) reloadProfile();
}

void ControllerBase::handleBagInfo(const BusPayload&) { reloadProfile(); }

// The task table is not loaded yet, so every task reads as one without a row.
void ControllerBase::handleOnTask(const BusPayload& msg) {
  if (!hasData(msg)) return;
  addToast(std::string("恭喜！达成") + "任务", ToastRootLayer::kDefaultDuration);
}

void ControllerBase::handleSignAward(const BusPayload& msg) {
  if (hasData(msg) && alertRootLayer_) alertRootLayer_->showGainAwardAlert(pf::TableReader::field(msg.data, "data"));
}

void ControllerBase::handleDidUpdateOrderResult(const BusPayload& msg) {
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  const OrderDataPtr order = orderOf(msg);
  if (!order || !order->getStatus()) return;
  switch (*order->getStatus()) {
    case OrderStatus::kPaySucceeded:
      showPaySuccessful(order);
      reloadProfile();
      break;
    case OrderStatus::kPayFailed:
      showPayFailed(order);
      break;
    case OrderStatus::kSubmitOrderSucceeded:
      addToast("订单已提交成功，正在处理支付结果！", 1.5);
      break;
    case OrderStatus::kSubmitOrderFailed:
      if (order->getErrorMsg().empty()) order->setErrorMsg("网络错误");
      showPayFailed(order);
      break;
    case OrderStatus::kSubmitOrderUnkown:
      // On the controller node, so a screen change cancels it; an answer within the second does too.
      NodeHelpers::performWithDelay(*this, [this, order] {
        if (order->getStatus() == OrderStatus::kSubmitOrderUnkown) {
          addToast("支付结果未知！如果已支付，但是道具未到账，请联系客服", 5);
        }
      }, 1);
      break;
    default:
      break;
  }
}

void ControllerBase::handleImagePickerResult(const BusPayload& msg) {
  const std::string path = pf::TableReader::fieldOr(msg.data, "filePath", "");
  if (!path.empty()) {
    const pf::Table& info = pf::TableReader::field(msg.data, "info");
    if (alertRootLayer_) alertRootLayer_->showUploadHead(path, info.is_number_integer() ? info.get<int>() : 0);
    return;
  }
  const std::string error = pf::TableReader::fieldOr(msg.data, "errorMsg", "");
  addToast(error.empty() ? "取消选择" : error, ToastRootLayer::kDefaultDuration);
}

void ControllerBase::handleDidAddBean(const BusPayload&) { reloadProfile(); }

// Angle brackets would read as markup in the dialog's rich text.
void ControllerBase::handleDebug(const BusPayload& msg) {
  std::string text = pf::TableReader::fieldOr(msg.data, "msg", "");
  if (text.empty() || !alertRootLayer_) return;
  text = "verion:" + gAppMiddleMgr().getVersion() + "\n" + text;
  replaceAll(text, "<", "《");
  replaceAll(text, ">", "》");
  alertRootLayer_->addAlertLayer({{"title", "错误提示"}, {"msg", text}, {"rightBtnTitle", "确  定"}, {"rightBtnType", 1}});
}

void ControllerBase::handleSocketConnectError(const BusPayload& msg) { socketClosed(msg); }
void ControllerBase::handleSocketConnectFail(const BusPayload& msg) { socketConnectFailed(msg); }
void ControllerBase::handleHttpRequestFail(const BusPayload& msg) { httpRequestFailed(msg); }
void ControllerBase::handleReconnectTimeout(const BusPayload&) { reconnectTimeout(); }

// Only the home form of the network-error dialog closes; the two others stay.
void ControllerBase::handleLoginSuccess(const BusPayload& msg) {
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  if (isCode(msg, NetCode::OK)) {
    if (alertRootLayer_ && alertRootLayer_->getAlertLayerWithId(AlertId::kNetworkError)) {
      alertRootLayer_->removeAlertLayerWithId(AlertId::kNetworkError);
    }
    AppToLaunch::checkUpdate(true);
    return;
  }
  // An answer without a code names none.
  const std::optional<int> code = codeOf(msg);
  if (alertRootLayer_) alertRootLayer_->showNetworkError("socket授权错误:" + (code ? std::to_string(*code) : ""));
}

void ControllerBase::handleNetworkChange(const BusPayload& msg) {
  const pf::Table& status = pf::TableReader::field(msg.data, "status");
  networkStatusChanged(status.is_number() ? status.get<int>() : 0);
}

// The effect goes on whichever screen is up a second later.
void ControllerBase::handDidResponseVipAddLevel(const BusPayload& msg) {
  const pf::Table addLevel = pf::TableReader::field(msg.data, "addlevel");
  pf::Director::getInstance().getScheduler().scheduleOnce([addLevel] {
    ControllerBasePtr shown = currentController();
    if (!shown || !shown->getAlertRootLayer()) return;
    auto effect = StandInAlertLayer::create("VipUpLevelEffectLayer", {std::nullopt, {{"addlevel", addLevel}}, nullptr});
    shown->getAlertRootLayer()->pushAlertLayer(effect);
    effect->setLocalZOrder(kVipEffectZOrder);
  }, 1);
}

// Without a title worn the player puts on the first new one (101 when the push names none).
void ControllerBase::handleOnTitle(const BusPayload& msg) {
  showNewTitle(kNewTitleDelay);
  const auto& user = gMgr().getUserManager()->getUserData();
  if (!user || user->getNewtitle() != 0) return;
  const pf::Table& titles = pf::TableReader::field(pf::TableReader::field(msg.data, "data"), "title");
  const int id = titles.is_array() && !titles.empty() && titles[0].is_number_integer() ? titles[0].get<int>() : 101;
  VKData()[kTitleId] = id;
  saveVKDataLater();
  user->setNewtitle(id);
  reloadProfile();
  const pf::Table& uid = VKData().value(kUid, pf::Table());
  gMgr().getUserManager()->requestSetUserInfo(uid.is_number_integer() ? uid.get<std::int64_t>() : user->getUid(),
                                              {{"newtitle", id}});
}

void ControllerBase::handleGetNewbieGift(const BusPayload& msg) {
  if (isCode(msg, NetCode::OK)) {
    if (hasData(msg) && alertRootLayer_) alertRootLayer_->showGainAwardAlert(pf::TableReader::field(msg.data, "data"));
  } else if (isCode(msg, NetCode::ACTIVITY::NEWBIE_GIFT_ALREADY_GET_AWARD)) {
    addToast("您已经领取过该天的奖励了", ToastRootLayer::kDefaultDuration);
  } else if (isCode(msg, NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE)) {
    addToast("对不起，该天奖励已经过期了", ToastRootLayer::kDefaultDuration);
  } else {
    addToast("网络错误", ToastRootLayer::kDefaultDuration);
  }
}

void ControllerBase::handleMarqueeInfo(const BusPayload&) {
  if (sceneRootLayer_) sceneRootLayer_->scrollShowMarquee();
}

void ControllerBase::handleSysMarqueeInfo(const BusPayload&) {
  if (sceneRootLayer_) sceneRootLayer_->clearShowMarquee();
}

void ControllerBase::handleBuyGoods(const BusPayload& msg) {
  const pf::Table& goodsId = pf::TableReader::field(msg.data, "goodsId");
  auto goods = goodsId.is_number_integer() ? gMgr().getGoodsManager()->getGoodsWithId(goodsId.get<int>()) : nullptr;
  if (!alertRootLayer_) return;
  if (isCode(msg, NetCode::OK)) {
    alertRootLayer_->showBuySuccessfulAlert(goods);
  } else {
    alertRootLayer_->showBuyFailedAlert(goods);
  }
}

void ControllerBase::handleOnUserItems(const BusPayload&) { reloadProfile(); }

void ControllerBase::handleOnResponseEnterRoom(const BusPayload& msg) {
  if (isCode(msg, NetCode::OK)) {
    enter("PrivateTableScene");
  } else if (isCode(msg, NetCode::PRIVATE::OWE_GOLD)) {
    enter("PrivateHallScene");
  } else if (isCode(msg, NetCode::PRIVATE::NOT_CARD_FRIEND)) {
    addToast("您先要和房主成为牌友，才能进入他的房间噢", ToastRootLayer::kDefaultDuration);
  }
}

// An applicant the player turned away for today, or whose dialog is already open, opens nothing.
void ControllerBase::handlePublishApplyCardFriend(const BusPayload& msg) {
  if (!alertRootLayer_) return;
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const pf::Table& applicant = pf::TableReader::field(data, "fromuid");
  bool show = true;
  if (applicant.is_number_integer()) {
    const std::int64_t uid = applicant.get<std::int64_t>();
    const pf::Table refused = getTodayValue(std::to_string(uid));
    if (!refused.is_null() && refused != false) show = false;
    for (const AlertLayerBasePtr& alert : alertRootLayer_->getAlertArr()) {
      auto* verifier = dynamic_cast<ApplicationVerifier*>(alert.get());
      if (alert->getId() != AlertId::kVerifyApplication || !verifier || verifier->getApplyUid() != uid) continue;
      show = false;
      if (pf::TableReader::field(data, "content").is_string())
        verifier->updataeMessage(pf::TableReader::fieldOr(data, "content", ""));
    }
  }
  if (show) alertRootLayer_->showVerifyApplicationLayer(data);
}

void ControllerBase::handlePublishDealApplyCardFriend(const BusPayload& msg) {
  if (!hasData(msg)) return;
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const pf::Table& accepted = pf::TableReader::field(data, "applyFriend");
  if (accepted.is_boolean() && !accepted.get<bool>()) {
    std::string text = "%s拒绝了您的进房申请";
    text.replace(text.find("%s"), 2, pf::TableReader::fieldOr(data, "fromname", ""));
    addToast(text, ToastRootLayer::kDefaultDuration);
  } else if (pf::TableReader::fieldOr(data, "enterRoom", false) && alertRootLayer_) {
    alertRootLayer_->showMoveToPrivateAlertLayer(data);
  }
}

void ControllerBase::handlePublishPrivateInviteRoom(const BusPayload& msg) {
  if (alertRootLayer_) alertRootLayer_->showPrivateInviteAlertLayer(pf::TableReader::field(msg.data, "data"));
}

// An invitation the player cannot take now, or for a room the client does not know, is refused
// without asking him.
void ControllerBase::handleOnArenaInviteTeam(const BusPayload& msg) {
  const pf::Table& inviter = pf::TableReader::field(msg.data, "data");
  if (!inviter.is_object() || inviter.empty()) return;
  auto arena = gMgr().getArenaManager();
  auto refuse = [&] {
    arena->requestArenaDealInviteTeam(pf::TableReader::field(inviter, "fromuid"),
                                      pf::TableReader::field(inviter, "teamId"),
                                      pf::TableReader::field(inviter, "roomId"), false);
  };
  ControllerBasePtr shown = currentController();
  if (arena->getTeamStatus() != kArenaInit || (shown && shown->getClassName() == "SearchController") ||
      isPlayingRound()) {
    refuse();
    return;
  }
  const pf::Table& roomId = pf::TableReader::field(inviter, "roomId");
  const RoomData* room =
      roomId.is_number_integer() ? gMgr().getRoomManager()->getRoomWithRoomId(roomId.get<int>()) : nullptr;
  if (!room) {
    refuse();
    return;
  }
  const pf::Table& endTime = pf::TableReader::field(msg.data, "inviteEndTime");
  if (shown && shown->getAlertRootLayer()) {
    shown->getAlertRootLayer()->showArenaTeamInviteAlert({{"hallName", room->getHallName()}}, inviter,
                                                         endTime.is_number() ? endTime.get<std::int64_t>() : 0);
  }
}

// An arena manager not made yet has heard no invitation.
void ControllerBase::checkArenaInvite() {
  if (!gMgr().hasManager(kArenaManagerPath)) return;
  const pf::Table pending = gMgr().getArenaManager()->getArenaInviteingList();
  if (!pending.is_array()) return;
  for (const pf::Table& entry : pending) {
    handleOnArenaInviteTeam(BusPayload(pf::Table{{"data", pf::TableReader::field(entry, "inviter")},
                                                 {"inviteEndTime", pf::TableReader::field(entry, "inviteEndTime")}}));
  }
}

void ControllerBase::handleArenaDealInviteTeam(const BusPayload& msg) {
  const bool accepted = pf::TableReader::fieldOr(pf::TableReader::field(msg.data, "data"), "result", false);
  if (isCode(msg, NetCode::OK)) {
    if (!accepted) addToast("已拒绝组队邀请", ToastRootLayer::kDefaultDuration);
  } else if (accepted) {
    addToast(isCode(msg, NetCode::SEAT::ALREADY_ENTER) ? "进入失败，队伍正在游戏中!" : "进入队伍失败",
             ToastRootLayer::kDefaultDuration);
  }
}

void ControllerBase::handleArenaEnterTeam(const BusPayload& msg) {
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  const std::optional<int> code = codeOf(msg);
  if (code == NetCode::OK) {
    arenaTeamEntered(pf::TableReader::fieldOr(msg.data, "invite", false));
  } else if (code == NetCode::ARENA::FULL_PLAYER) {
    addToast("这个队伍已经满人了", ToastRootLayer::kDefaultDuration);
  } else if (code == NetCode::ARENA::TEAM_NOT_EXISTS) {
    addToast("这个队伍已经解散了", ToastRootLayer::kDefaultDuration);
  } else if (code == NetCode::ARENA::TEAM_PLAYING) {
    if (toastRootLayer_) {
      toastRootLayer_->addToastByConfigId(className_ == "ArenaTeamController" ? ToastId::kDidPlayerStartGame
                                                                               : ToastId::kDidPlayerStartArenaMatch);
    }
  } else if (code == NetCode::ARENA::TEAM_CNT_LIMIT) {
    addToast("队伍创建失败!", ToastRootLayer::kDefaultDuration);
  }
}

void ControllerBase::arenaTeamEntered(bool invite) {
  auto arena = gMgr().getArenaManager();
  const std::optional<int> roomId = arena->getSelectedRoomId();
  const RoomData* room = roomId ? gMgr().getRoomManager()->getRoomWithRoomId(*roomId) : nullptr;
  if (arena->getTeamStatus() == kArenaing) {
    gMgr().getGameArenaManager()->setIsShowGroupInfo(false);
    if (!room) return;
    if (className_ != "GameArenaController") {
      gMgr().getGameArenaManager()->enterRoomWithData(room, false);
      enterTable(room->getModeType(), false);
    }
    // The table is asked for again once the screen that shows it is up.
    pf::Director::getInstance().getScheduler().scheduleOnce([] {
      const pf::Table& uid = VKData().value(kUid, pf::Table());
      gMgr().getSeatManager()->requestRestore(uid.is_number_integer() ? uid.get<int>() : 0);
      ControllerBasePtr shown = currentController();
      if (shown && shown->getLoadingRootLayer()) shown->getLoadingRootLayer()->showRestoreLoading();
    }, kArenaRestoreDelay);
    return;
  }
  if (className_ == "ArenaTeamController" && !invite) return;
  const auto& user = gMgr().getUserManager()->getUserData();
  if (!user) {
    if (className_ != "HomeController") enter("HomeScene");
    return;
  }
  const std::optional<std::int64_t> gold = gMgr().getUserManager()->getGold();
  if (room && gold && *gold < room->getBase()) {
    arena->requestArenaLeaveTeam();
    if (className_ != "ArenaHomeController") enter("ArenaHomeScene");
    return;
  }
  enter("ArenaTeamScene");
}

void ControllerBase::handleIsAtGameArenaing(const BusPayload&) { gMgr().getArenaManager()->requestArenaEnterTeam(); }

void ControllerBase::shareResult(const BusPayload& msg, const std::string& notInstalled) {
  if (isCode(msg, NetCode::OK)) {
    setTodayValue(kIsTodayDidShared, true);
  } else {
    addToast(isCode(msg, 404) ? notInstalled : "分享失败！", ToastRootLayer::kDefaultDuration);
  }
}

void ControllerBase::handleQqShareResult(const BusPayload& msg) { shareResult(msg, "未安装QQ应用，无法分享！"); }
void ControllerBase::handleWxShareResult(const BusPayload& msg) { shareResult(msg, "未安装微信应用，无法分享！"); }
void ControllerBase::handlePyqShareResult(const BusPayload& msg) { shareResult(msg, "未安装微信应用，无法分享！"); }

void ControllerBase::handlerHasDidThroughApplyPlayer(const BusPayload&) {}

bool ControllerBase::toastFriendLimit(int code) {
  const std::pair<int, int> limits[] = {
      {NetCode::USR::MY_FRIEND_CMT_LIMIT, ToastId::kDidMyFriendLimit},
      {NetCode::USR::FRIEND_CMT_LIMIT, ToastId::kDidPlayerFriendLimit},
      {NetCode::USR::FRIEND_APPLY_LIMIT, ToastId::kDidPlayerFriendApplyLimit},
  };
  for (const auto& [limit, toastId] : limits) {
    if (code != limit) continue;
    if (toastRootLayer_) toastRootLayer_->addToastByConfigId(toastId);
    return true;
  }
  return false;
}

void ControllerBase::handlerFriendDealApplyAdd(const BusPayload& msg) {
  const std::optional<int> code = codeOf(msg);
  if (code == NetCode::OK) return;
  if (!code || !toastFriendLimit(*code)) toastOnCurrent("操作失败");
}

void ControllerBase::handlerFriendApplyAdd(const BusPayload& msg) {
  const std::optional<int> code = codeOf(msg);
  if (code == NetCode::OK) {
    toastOnCurrent("好友申请已发送，请耐心等待通过");
  } else if (code) {
    toastFriendLimit(*code);
  }
}

void ControllerBase::handlerFriendDelete(const BusPayload& msg) {
  toastOnCurrent(isCode(msg, NetCode::OK) ? "好友删除成功" : "好友删除失败");
}

void ControllerBase::handlerRankmatchSignup(const BusPayload& msg) {
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  addToast(isCode(msg, NetCode::OK) ? "报名成功！" : "请求“报名”失败，请重试！", ToastRootLayer::kDefaultDuration);
}

void ControllerBase::handleQianyiGetAward(const BusPayload& msg) {
  if (isCode(msg, NetCode::OK)) {
    if (!hasData(msg)) return;
    reloadProfile();
    if (alertRootLayer_) alertRootLayer_->showGainAwardAlert(pf::TableReader::field(msg.data, "data"));
  } else if (!isCode(msg, NetCode::USR::HAS_GET_OPPO_MOVE_AWARD) && alertRootLayer_) {
    alertRootLayer_->showQianyiGetAwardFailedAlert();
  }
}

void ControllerBase::handleBinFenPackagePayed(const BusPayload& msg) {
  if (isCode(msg, NetCode::OK)) {
    reloadProfile();
    const pf::Table& awards = pf::TableReader::field(msg.data, "awardData");
    if (!awards.is_null() && alertRootLayer_) alertRootLayer_->showGainAwardAlert(awards);
  } else {
    addToast("购买缤纷礼包失败", ToastRootLayer::kDefaultDuration);
  }
}

void ControllerBase::handleRedSignAward(const BusPayload&) {}
void ControllerBase::handleUserSystemInfo(const BusPayload&) {}

OrderDataPtr ControllerBase::getOrderOf(const BusPayload& msg) { return orderOf(msg); }

}  // namespace mj
