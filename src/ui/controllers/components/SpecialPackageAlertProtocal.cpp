/*
 * Sells the special package straight from its dialog. Both buttons lead to one method that takes
 * an id from the package record, looks up the goods and hands them to the controller's
 * PayProtocal; they differ in the id key, the pay type and the reason text.
 */
#include "ui/controllers/components/SpecialPackageAlertProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "services/models/goods/GoodsManager.h"

namespace mj {

void SpecialPackageAlertProtocal::specialPackageAlertDidClickedLeft(AlertLayerBase& dialog) {
  pay(dialog, "id", std::nullopt, "原价购买");
}

void SpecialPackageAlertProtocal::specialPackageAlertDidClickedRight(AlertLayerBase& dialog) {
  const pf::Table payType = AlertLayerProtocal::fieldOf(dialog, "payType");
  // A pay type that is not a number is passed on as absent, not as 0.
  pay(dialog, "specialGoodsId", payType.is_number() ? std::optional<int>(payType.get<int>()) : std::nullopt,
      "秒杀礼包");
}

void SpecialPackageAlertProtocal::pay(AlertLayerBase& dialog, const char* idKey, std::optional<int> payType,
                                      const char* reason) {
  // Holds the dialog until the end of the method, so that hide still has a live object even if
  // paying releases it elsewhere.
  const auto keepAlive = dialog.shared_from_this();
  const pf::Table package = AlertLayerProtocal::fieldOf(dialog, "specialPackageData");
  // If the record, its id, the goods or the pay component is missing, nothing is paid and the
  // dialog still closes.
  if (package.is_object() && package.value(idKey, pf::Table()).is_number()) {
    if (auto goods = gMgr().getGoodsManager()->getGoodsWithId(package[idKey].get<int>())) {
      if (auto* pay = getController().findComponent<PayProtocal>()) pay->payGoods(goods, payType, true, reason, false);
    }
  }
  dialog.hide(true);
}

}  // namespace mj
