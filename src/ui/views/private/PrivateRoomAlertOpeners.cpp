/*
 * Opens the dialogs about friends and private rooms on the alert layer it was given, and keeps no
 * state of its own. Some dialogs are configured by an alert id, others are created here and
 * pushed. An invitation is first compared with the dialogs already open.
 */
#include "ui/views/private/PrivateRoomAlertOpeners.h"

#include "services/configs/AlertIdConfig.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/private/MoveToPrivateAlertLayer.h"
#include "ui/views/private/PrivateInviteAlertLayer.h"
#include "ui/views/private/VerifyApplicationAlertLayer.h"

namespace mj {

NormalAlertLayerPtr PrivateRoomAlertOpeners::showConfirmDeleteFriendAlert(const pf::Table& params, std::int64_t uid) {
  // The nickname is the friend's own text: as markup it could empty the question.
  pf::Table values = params.is_object() ? params : pf::Table::object();
  // Works on a copy, so the caller's table keeps the unescaped nickname; a nickname that is not a
  // string is left as it is.
  if (const auto nickname = values.find("nickname"); nickname != values.end() && nickname->is_string())
    *nickname = RichLabel::escape(nickname->get<std::string>());
  NormalAlertLayerPtr alert = alerts_.addAlertLayerWithConfig(AlertId::kConfirmDeleteFriend, values);
  // The uid travels on the dialog itself, so whoever handles the answer can read which friend was
  // meant.
  if (alert) alert->setField("uid", uid);
  return alert;
}

AlertLayerBasePtr PrivateRoomAlertOpeners::showVerifyApplicationLayer(const pf::Table& params) {
  AlertLayerBasePtr verify = VerifyApplicationAlertLayer::create(params);
  alerts_.pushAlertLayer(verify);
  return verify;
}

AlertLayerBasePtr PrivateRoomAlertOpeners::showPrivateInviteAlertLayer(const pf::Table& invitation) {
  if (!invitation.is_object()) return nullptr;
  const auto sender = invitation.find("fromuid");
  // Without a numeric sender there is nothing to compare, so the invitation always gets a new
  // dialog.
  if (sender != invitation.end() && sender->is_number()) {
    bool restarted = false;
    for (const AlertLayerBasePtr& alert : alerts_.getAlertArr()) {
      const auto open = std::dynamic_pointer_cast<PrivateInviteAlertLayer>(alert);
      // The cast gives null for other kinds of dialog, which are skipped along with invitations
      // from other hosts.
      if (!open || open->getHostId() != sender->get<std::int64_t>()) continue;
      open->resetTime();
      restarted = true;
    }
    // Null here means an open invitation was restarted, so callers must not take it for a failure
    // or use the result unchecked.
    if (restarted) return nullptr;
  }
  AlertLayerBasePtr invite = PrivateInviteAlertLayer::create(invitation);
  alerts_.pushAlertLayer(invite);
  // It counts down: the dialogs opened after it (the start-up ones, an application) go beneath it.
  if (invite->getParent() == &alerts_) invite->setLocalZOrder(AlertRootLayer::kAlertZOrder + 1);
  return invite;
}

AlertLayerBasePtr PrivateRoomAlertOpeners::showMoveToPrivateAlertLayer(const pf::Table& params) {
  return alerts_.openView(MoveToPrivateAlertLayer::kViewName, {AlertId::kMoveToPrivate, params, nullptr});
}

NormalAlertLayerPtr PrivateRoomAlertOpeners::showWatchDisconnectAlertLayer() {
  return alerts_.addAlertLayerWithConfig(AlertId::kPrivateOffineDisconnect);
}

}  // namespace mj
