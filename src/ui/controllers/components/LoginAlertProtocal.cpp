/*
 * Passes the uid and password entered for the other account to the LoginManager and leaves the
 * dialog untouched.
 */
#include "ui/controllers/components/LoginAlertProtocal.h"

#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"

namespace mj {

void LoginAlertProtocal::switchAccountConfirmClicked(AlertLayerBase&, std::int64_t uid, const std::string& password) {
  gMgr().getLoginManager()->switchAccount(uid, password);
}

}  // namespace mj
