#pragma once
#include "ui/controllers/components/ControllerComponent.h"

namespace mj {

// Friends and card friends seen from a screen: applications and invitations into private rooms,
// the answers about entering one, and the toasts of the friend requests' answers. Attached to every
// controller.
class FriendComponent : public ControllerComponent {
 public:
  FriendComponent() : ControllerComponent("FriendComponent") {}

  void initEventListener() override;
  void handleOnResponseEnterRoom(const BusPayload& msg);
  // An applicant the player turned away for today, or whose dialog is already open, opens nothing.
  void handlePublishApplyCardFriend(const BusPayload& msg);
  void handlePublishDealApplyCardFriend(const BusPayload& msg);
  void handlePublishPrivateInviteRoom(const BusPayload& msg);
  void handlerHasDidThroughApplyPlayer(const BusPayload& msg);
  void handlerFriendDealApplyAdd(const BusPayload& msg);
  void handlerFriendApplyAdd(const BusPayload& msg);
  void handlerFriendDelete(const BusPayload& msg);

 private:
  // The toasts of the friend limits; false for any other code.
  bool toastFriendLimit(int code);
};

}  // namespace mj
