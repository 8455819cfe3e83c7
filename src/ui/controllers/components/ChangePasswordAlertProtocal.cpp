/*
 * Turns the buttons of the two password dialogs into calls on the user manager. Both confirm
 * methods end in the same request and differ only in the old password: one takes what the player
 * typed, the other reads it from local storage. The cancel methods just close their dialog.
 */
#include "ui/controllers/components/ChangePasswordAlertProtocal.h"

#include "services/ManagerRegistry.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

std::int64_t playerId() {
  // An id that is missing or not a number becomes 0, so callers always have a value to send.
  const pf::Table uid = VKData().value(kUid, pf::Table());
  return uid.is_number() ? uid.get<std::int64_t>() : 0;
}

}  // namespace

void ChangePasswordAlertProtocal::changePasswordCancelClicked(AlertLayerBase& dialog) {
  print_app("ChangePasswordAlertProtocal:changePasswordCancelClicked");
  dialog.hide(true);
}

void ChangePasswordAlertProtocal::changePasswordConfirmClicked(AlertLayerBase&, const std::string& oldPassword,
                                                               const std::string& newPassword) {
  print_app("ChangePasswordAlertProtocal:changePasswordConfirmClicked");
  // The new password comes before the old one here, the reverse of this method's own parameters;
  // both are strings, so the compiler would not notice a swap.
  gMgr().getUserManager()->requestSetPassword(playerId(), newPassword, oldPassword);
}

void ChangePasswordAlertProtocal::cancelOriginalPasswordClicked(AlertLayerBase& dialog) {
  print_app("ChangePasswordAlertProtocal:cancelOriginalPasswordClicked");
  dialog.hide(true);
}

void ChangePasswordAlertProtocal::confirmOriginalPasswordClicked(AlertLayerBase&, const std::string& newPassword) {
  print_app("ChangePasswordAlertProtocal:confirmOriginalPasswordClicked");
  const pf::Table stored = VKData().value(kPassword, pf::Table());
  gMgr().getUserManager()->requestSetPassword(playerId(), newPassword,
                                              stored.is_string() ? stored.get<std::string>() : std::string());
}

}  // namespace mj
