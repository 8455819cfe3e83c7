// The dialog hooks that views and dialogs call on the current controller: each runs the component
// that answers it, or closes the dialog on screens without one.
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AdAlertProtocal.h"
#include "ui/controllers/components/ChangePasswordAlertProtocal.h"
#include "ui/controllers/components/FeedbackAlertProtocal.h"
#include "ui/controllers/components/GoodsBuyAlertProtocal.h"
#include "ui/controllers/components/LoginAlertProtocal.h"
#include "ui/controllers/components/MessageAlertProtocal.h"
#include "ui/controllers/components/NewbieSignAlertProtocal.h"
#include "ui/controllers/components/PackageAlertProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/controllers/components/SpecialPackageAlertProtocal.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/controllers/components/UploadHeadProtocal.h"

namespace mj {

// Unlike the alert hooks, the fallback hides nothing: without an upload component this controller
// only moves itself back to {0, 0}.
void ControllerBase::uploadHeadLayerDidHide(UploadHeadLayer& editor) {
  if (auto* upload = findComponent<UploadHeadProtocal>()) return upload->uploadHeadLayerDidHide(editor);
  setPosition({0, 0});
}

// Returning the component's call ends the hook, so a component that answers also decides whether
// and when the alert closes. hide(true) here runs only when findComponent gives null, which keeps
// the button working on screens without the component.
void ControllerBase::AdAlertDidClickedConfirm(AlertLayerBase& alert) {
  if (auto* ad = findComponent<AdAlertProtocal>()) return ad->AdAlertDidClickedConfirm(alert);
  alert.hide(true);
}
void ControllerBase::AdAlertDidClickedCancel(AlertLayerBase& alert) {
  if (auto* ad = findComponent<AdAlertProtocal>()) return ad->AdAlertDidClickedCancel(alert);
  alert.hide(true);
}
// Kept apart from the cancel hook, so the component can tell the two ways out of the dialog;
// without a component both end in the same hide.
void ControllerBase::AdAlertDidClickedClose(AlertLayerBase& alert) {
  if (auto* ad = findComponent<AdAlertProtocal>()) return ad->AdAlertDidClickedClose(alert);
  alert.hide(true);
}
// The same rule with its own component: a screen that has an AdAlertProtocal but no
// NewbieSignAlertProtocal still takes the plain hide here.
void ControllerBase::newbieSignDidClickedClose(AlertLayerBase& alert) {
  if (auto* sign = findComponent<NewbieSignAlertProtocal>()) return sign->newbieSignDidClickedClose(alert);
  alert.hide(true);
}
// Null on a screen without a PayProtocal, so a caller has to test the pointer before starting a
// payment. The component is looked up again on each call and nothing is cached.
PaymentTarget* ControllerBase::getPayment() const { return findComponent<PayProtocal>(); }
// Null when the component is absent, as with getPayment; there is no fallback dialog.
PackageAlertTarget* ControllerBase::getPackageAlerts() const { return findComponent<PackageAlertProtocal>(); }
SpecialPackageAlertTarget* ControllerBase::getSpecialPackageAlerts() const {
  return findComponent<SpecialPackageAlertProtocal>();
}
// Does something only when a root layer exists and its menu node is a HomeMenuNode. The cast gives
// null for another kind of menu as well as for no menu, so the hook can be called from any screen.
void ControllerBase::reloadActivityUnread() {
  auto menu = sceneRootLayer_ ? std::dynamic_pointer_cast<HomeMenuNode>(sceneRootLayer_->getMenuNode()) : nullptr;
  if (menu) menu->reloadActivityUnread();
}
// No dialog is passed in, so there is nothing to close: without an inbox component the delete
// click is dropped and the message stays untouched.
void ControllerBase::messageAlertDidClickedDelete(const std::shared_ptr<MessageData>& message) {
  if (auto* inbox = findComponent<MessageAlertProtocal>()) inbox->messageAlertDidClickedDelete(message);
}
void ControllerBase::switchAccountCancelClicked(AlertLayerBase& alert) {
  if (auto* login = findComponent<LoginAlertProtocal>()) return login->switchAccountCancelClicked(alert);
  alert.hide(true);
}
// Passes uid and password on unchanged. Without a login component both are dropped and the dialog
// just closes, so no account switch starts from here.
void ControllerBase::switchAccountConfirmClicked(AlertLayerBase& alert, std::int64_t uid, const std::string& password) {
  if (auto* login = findComponent<LoginAlertProtocal>()) return login->switchAccountConfirmClicked(alert, uid, password);
  alert.hide(true);
}

// This hook and the four after it all look up the same RewardComponent, which can therefore decide
// what follows when one reward dialog closes. The fallback only hides the alert and opens no
// further reward dialog.
void ControllerBase::gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) {
  if (auto* rewards = findComponent<RewardComponent>()) return rewards->gainAwardAlertDidClickedConfirm(alert);
  alert.hide(true);
}
void ControllerBase::gainAwardAlertDidClickedClose(AlertLayerBase& alert) {
  if (auto* rewards = findComponent<RewardComponent>()) return rewards->gainAwardAlertDidClickedClose(alert);
  alert.hide(true);
}
void ControllerBase::updateLevelAlertDidClickedClose(AlertLayerBase& alert) {
  if (auto* rewards = findComponent<RewardComponent>()) return rewards->updateLevelAlertDidClickedClose(alert);
  alert.hide(true);
}
void ControllerBase::titleCompleteAlertDidClickedClose(AlertLayerBase& alert) {
  if (auto* rewards = findComponent<RewardComponent>()) return rewards->titleCompleteAlertDidClickedClose(alert);
  alert.hide(true);
}
// Without the component the dialog closes and the stored arena level is not touched from here.
void ControllerBase::arenaLevelChangeAlertDidClickedClose(AlertLayerBase& alert) {
  if (auto* rewards = findComponent<RewardComponent>()) return rewards->arenaLevelChangeAlertDidClickedClose(alert);
  alert.hide(true);
}

// The password is handed over as received, with no check for an empty one at this level; on a
// screen without the component it is discarded with the dialog.
void ControllerBase::confirmOriginalPasswordClicked(AlertLayerBase& dialog, const std::string& password) {
  if (auto* passwords = findComponent<ChangePasswordAlertProtocal>()) {
    return passwords->confirmOriginalPasswordClicked(dialog, password);
  }
  dialog.hide(true);
}
void ControllerBase::cancelOriginalPasswordClicked(AlertLayerBase& dialog) {
  if (auto* passwords = findComponent<ChangePasswordAlertProtocal>()) return passwords->cancelOriginalPasswordClicked(dialog);
  dialog.hide(true);
}
// The order of the two strings matters: old password first, then the new one. Both have the same
// type, so the compiler would not notice a swap.
void ControllerBase::changePasswordConfirmClicked(AlertLayerBase& dialog, const std::string& oldPassword,
                                                  const std::string& newPassword) {
  if (auto* passwords = findComponent<ChangePasswordAlertProtocal>()) {
    return passwords->changePasswordConfirmClicked(dialog, oldPassword, newPassword);
  }
  dialog.hide(true);
}
void ControllerBase::changePasswordCancelClicked(AlertLayerBase& dialog) {
  if (auto* passwords = findComponent<ChangePasswordAlertProtocal>()) return passwords->changePasswordCancelClicked(dialog);
  dialog.hide(true);
}
// The text goes to the component together with the dialog. Without a component the dialog closes
// and the typed text is lost.
void ControllerBase::feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) {
  if (auto* feedback = findComponent<FeedbackAlertProtocal>()) return feedback->feedbackAlertDidClickedSend(dialog, text);
  dialog.hide(true);
}
// Whether the dialog stays open after the call button is up to the component; only the fallback
// forces it shut.
void ControllerBase::feedbackAlertDidClickedCallService(AlertLayerBase& dialog) {
  if (auto* feedback = findComponent<FeedbackAlertProtocal>()) return feedback->feedbackAlertDidClickedCallService(dialog);
  dialog.hide(true);
}
void ControllerBase::feedbackAlertDidClickedClose(AlertLayerBase& dialog) {
  if (auto* feedback = findComponent<FeedbackAlertProtocal>()) return feedback->feedbackAlertDidClickedClose(dialog);
  dialog.hide(true);
}
// The hook gets the dialog alone, with no goods argument, so what is being bought has to be known
// to the component or the dialog. Without a buyer nothing is bought and the dialog hides.
void ControllerBase::goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog) {
  if (auto* buyer = findComponent<GoodsBuyAlertProtocal>()) return buyer->goodsBuyAlertDidClickedConfirm(dialog);
  dialog.hide(true);
}
void ControllerBase::goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) {
  if (auto* buyer = findComponent<GoodsBuyAlertProtocal>()) return buyer->goodsBuyAlertDidClickedClose(dialog);
  dialog.hide(true);
}

}  // namespace mj
