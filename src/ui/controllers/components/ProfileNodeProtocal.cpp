/*
 * Turns taps on the profile bar into dialogs on the controller's alert root layer. Each plus
 * button asks the goods manager for goods with a delta of 0 and passes them, with a dialog number
 * and a reason text, to one shared helper. Hearts first compare the diamond balance with the price
 * and may end in the diamond recharge.
 */
#include "ui/controllers/components/ProfileNodeProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/user/UserManager.h"

namespace mj {
namespace {

// A controller without an alert root layer opens nothing, so the callers need no test of their
// own.
void openQuickCharge(const ControllerBase& controller, int alertId, const std::shared_ptr<const GoodsData>& goods,
                     const std::string& reason) {
  if (const auto alerts = controller.getAlertRootLayer()) {
    PayAlertOpeners(*alerts).showQuickRechargeAlertWithConfigId(alertId, goods, reason);
  }
}

}  // namespace

void ProfileNodeProtocal::profileDidClickedAddGold(NodeBase&) {
  if (!getController().checkNetword()) return;
  openQuickCharge(getController(), kQuickChargeGold, gMgr().getGoodsManager()->getGoodsWithDeltaGold(0),
                  "快速购买-加金币");
}

void ProfileNodeProtocal::profileDidClickedAddDiamond(NodeBase&) {
  if (!getController().checkNetword()) return;
  openQuickCharge(getController(), kQuickChargeDiamond, gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(0),
                  "快速购买-加钻石");
}

void ProfileNodeProtocal::profileDidClickedAddBean(NodeBase&) {
  openQuickCharge(getController(), kQuickChargeBean, gMgr().getGoodsManager()->getGoodsWithDeltaBean(0),
                  "快速购买-加金豆");
}

void ProfileNodeProtocal::profileDidClickedHead(NodeBase&) {
  if (const auto alerts = getController().getAlertRootLayer()) {
    AccountAlertOpeners(*alerts).showDetailedInfoAlertLayer(pf::Table::object());
  }
}

// An unknown diamond balance counts as 0. With goods at 10 diamonds, a balance of 9 leads to the
// diamond recharge and a balance of 10 to the heart dialog.
void ProfileNodeProtocal::profileDidClickedAddHeart(NodeBase& profileNode) {
  if (!getController().checkNetword()) return;
  auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaHeart(0);
  const long long diamonds = gMgr().getUserManager()->getDiamond().value_or(0);
  if (goods && diamonds < goods->getDiamond()) {
    // The call goes to the controller, not to this component's own method, so a screen's own
    // answer to the diamond button applies here too.
    getController().profileDidClickedAddDiamond(profileNode);
    return;
  }
  openQuickCharge(getController(), kQuickChargeHeart, goods, "快速购买-加体力");
}

}  // namespace mj
