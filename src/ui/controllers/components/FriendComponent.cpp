/*
 * Listens to friend and private-room events on the bus and answers them with scene changes,
 * dialogs or toasts. initEventListener binds the event names to the handlers, which read their
 * fields from the payload's loosely typed table. Dialogs, room toasts and friend-limit toasts go
 * to the component's own controller, while the plain-text answers to friend requests go to
 * whichever screen is current. No state is kept here: refusals for the day come from the day
 * store, and open applications are found by searching the dialog stack.
 */
#include "ui/controllers/components/FriendComponent.h"
#include "ui/controllers/ControllerContext.h"

#include <utility>

#include "ui/uikit/AppContext.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/network/NetCode.h"
#include "services/utils/TodayManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/ApplicationVerifier.h"
#include "platform/base/TableReader.h"
#include "ui/views/private/PrivateRoomAlertOpeners.h"

namespace mj {
namespace {

// Some toasts go to the screen that is up, whichever controller heard the event.
void toastOnCurrent(const std::string& text) {
  if (ControllerBasePtr shown = currentController()) {
    shown->addToast(text, ToastRootLayer::kDefaultDuration);
  }
}

void enter(const std::string& sceneName) {
  if (AppContext* application = app()) application->enterScene(sceneName);
}

}  // namespace

void FriendComponent::initEventListener() {
  regHandler("onResponseEnterRoom", &FriendComponent::handleOnResponseEnterRoom);
  regHandler("onPublishApplyCardFriend", &FriendComponent::handlePublishApplyCardFriend);
  regHandler("onPublishDealApplyCardFriend", &FriendComponent::handlePublishDealApplyCardFriend);
  regHandler("onPublishPrivateInviteRoom", &FriendComponent::handlePublishPrivateInviteRoom);
  regHandler("hasDidThroughApplyPlayer", &FriendComponent::handlerHasDidThroughApplyPlayer);
  regHandler("responseFriendDealApplyAdd", &FriendComponent::handlerFriendDealApplyAdd);
  regHandler("responseFriendApplyAdd", &FriendComponent::handlerFriendApplyAdd);
  regHandler("responseFriendDelete", &FriendComponent::handlerFriendDelete);
}

void FriendComponent::handleOnResponseEnterRoom(const BusPayload& msg) {
  // fieldAs gives an optional, so a missing code equals none of these values and nothing happens;
  // the same holds for codes not listed.
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    enter("PrivateTableScene");
  } else if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::PRIVATE::OWE_GOLD) {
    enter("PrivateHallScene");
  } else if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::PRIVATE::NOT_CARD_FRIEND) {
    getController().addToast("您先要和房主成为牌友，才能进入他的房间噢", ToastRootLayer::kDefaultDuration);
  }
}

void FriendComponent::handlePublishApplyCardFriend(const BusPayload& msg) {
  const auto alerts = getController().getAlertRootLayer();
  if (!alerts) return;
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const pf::Table& applicant = pf::TableReader::field(data, "fromuid");
  bool show = true;
  // Without an integer uid neither check below can be made, and the dialog opens.
  if (applicant.is_number_integer()) {
    const std::int64_t uid = applicant.get<std::int64_t>();
    // The refusal is stored under the applicant's uid as text; anything but null or false there
    // suppresses the dialog.
    const pf::Table refused = getTodayValue(std::to_string(uid));
    if (!refused.is_null() && refused != false) show = false;
    for (const AlertLayerBasePtr& alert : alerts->getAlertArr()) {
      auto* verifier = dynamic_cast<ApplicationVerifier*>(alert.get());
      if (alert->getId() != AlertId::kVerifyApplication || !verifier || verifier->getApplyUid() != uid) continue;
      show = false;
      // The open dialog takes over the newer message, and keeps its old one when the application
      // brings no text.
      if (pf::TableReader::field(data, "content").is_string()) {
        verifier->updataeMessage(pf::TableReader::fieldOr(data, "content", ""));
      }
    }
  }
  if (show) PrivateRoomAlertOpeners(*alerts).showVerifyApplicationLayer(data);
}

void FriendComponent::handlePublishDealApplyCardFriend(const BusPayload& msg) {
  if (!pf::TableReader::isFilled(msg.data, "data")) return;
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const pf::Table& accepted = pf::TableReader::field(data, "applyFriend");
  const auto alerts = getController().getAlertRootLayer();
  // Only an explicit false is a refusal; a missing or non-boolean applyFriend goes on to the
  // enterRoom test.
  if (accepted.is_boolean() && !accepted.get<bool>()) {
    std::string text = "%s拒绝了您的进房申请";
    // The placeholder's two characters are replaced by the name, so a fromname of "Li" gives
    // "Li拒绝了您的进房申请"; a missing name leaves just the rest of the sentence.
    text.replace(text.find("%s"), 2, pf::TableReader::fieldOr(data, "fromname", ""));
    getController().addToast(text, ToastRootLayer::kDefaultDuration);
  } else if (pf::TableReader::fieldOr(data, "enterRoom", false) && alerts) {
    PrivateRoomAlertOpeners(*alerts).showMoveToPrivateAlertLayer(data);
  }
}

void FriendComponent::handlePublishPrivateInviteRoom(const BusPayload& msg) {
  if (const auto alerts = getController().getAlertRootLayer()) {
    PrivateRoomAlertOpeners(*alerts).showPrivateInviteAlertLayer(pf::TableReader::field(msg.data, "data"));
  }
}

void FriendComponent::handlerHasDidThroughApplyPlayer(const BusPayload&) {}

// Looks the code up in a small table; a match returns true even when there is no toast layer to
// show it, so the caller adds no general failure text.
bool FriendComponent::toastFriendLimit(int code) {
  const std::pair<int, int> limits[] = {
      {NetCode::USR::MY_FRIEND_CMT_LIMIT, ToastId::kDidMyFriendLimit},
      {NetCode::USR::FRIEND_CMT_LIMIT, ToastId::kDidPlayerFriendLimit},
      {NetCode::USR::FRIEND_APPLY_LIMIT, ToastId::kDidPlayerFriendApplyLimit},
  };
  for (const auto& [limit, toastId] : limits) {
    if (code != limit) continue;
    if (const auto toasts = getController().getToastRootLayer()) toasts->addToastByConfigId(toastId);
    return true;
  }
  return false;
}

void FriendComponent::handlerFriendDealApplyAdd(const BusPayload& msg) {
  const std::optional<int> code = pf::TableReader::fieldAs<int>(msg.data, "code");
  if (code == NetCode::OK) return;
  // The general text covers a missing code and any code that is not one of the friend limits.
  if (!code || !toastFriendLimit(*code)) toastOnCurrent("操作失败");
}

void FriendComponent::handlerFriendApplyAdd(const BusPayload& msg) {
  const std::optional<int> code = pf::TableReader::fieldAs<int>(msg.data, "code");
  if (code == NetCode::OK) {
    toastOnCurrent("好友申请已发送，请耐心等待通过");
  } else if (code) {
    // Unlike in the handler above, a code outside the limits stays silent here, since the result
    // is ignored.
    toastFriendLimit(*code);
  }
}

void FriendComponent::handlerFriendDelete(const BusPayload& msg) {
  // A missing code counts as a failure.
  toastOnCurrent(pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK ? "好友删除成功" : "好友删除失败");
}

}  // namespace mj
