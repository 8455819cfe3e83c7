// The dialogs that offer something to buy: shortage and bankruptcy offers, quick purchases, the
// store's confirmation, the private-room offers, the failed diamond purchase and the triggered gift
// packages with their close warnings.
#include "services/AppServices.h"
#include "ui/controllers/ControllerContext.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/GoodsBuyAlertProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "services/models/package/PackageManager.h"
#include "services/models/store/StoreManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {
namespace {

using After = AlertLayerProtocal::After;
using Branch = AlertLayerProtocal::Branch;
using namespace PackageIdConfig;

constexpr const char* kOfferEndedText = "亲爱的玩家活动已结束";

// Looked up at each click instead of being captured, because the branch table is static and
// outlives single controllers. The raw pointer owns nothing and is meant for use within the click.
ControllerBase* controllerNow() {
  return currentController().get();
}

PayProtocal* payNow() {
  ControllerBase* controller = controllerNow();
  return controller ? controller->findComponent<PayProtocal>() : nullptr;
}

std::shared_ptr<PackageManager> packages() { return gMgr().getPackageManager(); }

void cancel(const std::shared_ptr<const GoodsData>& goods, bool keepTableOffer = false) {
  // Without a controller or its pay component this does nothing, and the same holds for buy below;
  // the calling branch still returns its usual answer.
  if (auto* pay = payNow()) pay->didCancelPay(goods, keepTableOffer);
}

void buy(const std::shared_ptr<const GoodsData>& goods, const std::string& reason) {
  if (auto* pay = payNow()) pay->buyGoods(goods, true, reason);
}

// The goods with the package kind they are bought as.
std::shared_ptr<const GoodsData> asPackage(const std::shared_ptr<const GoodsData>& goods, int kind) {
  if (!goods) return goods;
  // The goods are shared and const, so the kind is set on a copy; changing the original would
  // change it for its other holders too. Null goods come back as null.
  auto offered = std::make_shared<GoodsData>(*goods);
  offered->setPackageId(kind);
  return offered;
}

After cancelOffer(AlertLayerBase& alert) {
  cancel(AlertLayerProtocal::goodsOf(alert));
  return After::kHide;
}

Branch buyWith(std::string reason) {
  // The reason is captured by value because the branch is stored in the table and runs long after
  // this call.
  return [reason](AlertLayerBase& alert) {
    buy(AlertLayerProtocal::goodsOf(alert), reason);
    return After::kHide;
  };
}

// Buys with the dialog's own reason, else the fallback.
Branch buyWithOwnReasonOr(std::string fallback) {
  return [fallback](AlertLayerBase& alert) {
    const std::string own = AlertLayerProtocal::reasonOf(alert);
    // A dialog that carries its own reason is bought under that one; with an empty reason and the
    // fallback \"金币不足\" the purchase is reported as \"金币不足\".
    buy(AlertLayerProtocal::goodsOf(alert), own.empty() ? fallback : own);
    return After::kHide;
  };
}

// A table counts a cancelled broke offer as refused by the goods' package kind: a dialog that has
// counted the refusal itself cancels the goods without that kind, so one refusal counts once.
std::shared_ptr<const GoodsData> refusalCounted(const std::shared_ptr<const GoodsData>& goods) {
  const bool broke = goods && (goods->getPackageId() == kPoChan || goods->getPackageId() == kPoChanKuaiChong);
  // Goods of kind kPoChan or kPoChanKuaiChong come back as a copy with kind 0. Others, null
  // included, pass through unchanged, and the dialog's own goods keep their kind.
  return broke ? asPackage(goods, 0) : goods;
}

// Builds a refusal that tells the package manager first, with the goods and their real kind, and
// then cancels the payment with that kind removed. The flag is passed on as keepTableOffer.
Branch refuseThenCancel(void (PackageManager::*refuse)(const std::shared_ptr<const GoodsData>&), bool flag) {
  return [refuse, flag](AlertLayerBase& alert) {
    const auto goods = AlertLayerProtocal::goodsOf(alert);
    ((*packages()).*refuse)(goods);
    cancel(refusalCounted(goods), flag);
    return After::kHide;
  };
}

// Used where no package manager method counts the refusal, so the goods keep their package kind in
// the cancel.
After cancelKeepingTableOffer(AlertLayerBase& alert) {
  cancel(AlertLayerProtocal::goodsOf(alert), true);
  return After::kHide;
}

// A package's offer is up: its countdown has passed its end (`endTimestamp`, server seconds).
bool packageTimeUp(const AlertLayerBase& alert) {
  // A dialog that counts down itself says so; else its end decides.
  const pf::Table flag = AlertLayerProtocal::fieldOf(alert, "packageTimeUp");
  // The dialog's flag wins in both directions: with false the offer still runs, even if
  // endTimestamp has passed.
  if (flag.is_boolean()) return flag.get<bool>();
  const pf::Table end = AlertLayerProtocal::fieldOf(alert, "endTimestamp");
  // The end itself counts as over: with an end of 1000 the offer is up at 1000 but not at 999. A
  // dialog with neither field does not run out.
  return end.is_number() && appServices().getCurrentTime() >= end.get<double>();
}

After refuseEndedOffer() {
  if (auto* controller = controllerNow()) controller->addToast(kOfferEndedText, ToastRootLayer::kDefaultDuration);
  // Nothing is bought or cancelled, and the dialog stays open for the player to close.
  return After::kKeep;
}

// Closing a package dialog opens a warning above it instead of hiding it; the package goes only
// when the player gives it up in that warning.
Branch openCloseWarning(int warningId) {
  return [warningId](AlertLayerBase& alert) {
    auto* controller = controllerNow();
    if (!controller || !controller->getAlertRootLayer()) return After::kKeep;
    if (auto warning = controller->getAlertRootLayer()->addAlertLayerWithConfig(warningId)) {
      // The warning gets the same goods, since giveUpPackage later reads them from the warning and
      // not from the package dialog.
      warning->setGoodsData(AlertLayerProtocal::goodsOf(alert));
    }
    return After::kKeep;
  };
}

// An empty kind buys the goods as they are, while a given one buys a copy marked with that package
// kind. The last argument decides whether the dialog stays after the purchase: the five-day
// package stays, the other two hide.
Branch buyPackage(std::optional<int> kind, std::string reason, After after) {
  return [kind, reason, after](AlertLayerBase& alert) {
    // Tested at the click and before the purchase, because the offer can end while the dialog is
    // open.
    if (packageTimeUp(alert)) return refuseEndedOffer();
    const auto goods = AlertLayerProtocal::goodsOf(alert);
    buy(kind ? asPackage(goods, *kind) : goods, reason);
    return after;
  };
}

// Runs from the close warning, so two dialogs must go: the package dialog is removed here by its
// id, and the warning itself goes through the returned kHide.
Branch giveUpPackage(void (PackageManager::*refuse)(), int packageId) {
  return [refuse, packageId](AlertLayerBase& alert) {
    ((*packages()).*refuse)();
    if (auto* controller = controllerNow()) {
      if (auto stack = controller->getAlertRootLayer()) stack->removeAlertLayerWithId(packageId);
    }
    // The manager has just recorded the refusal, so a broke package is cancelled without its kind.
    cancel(refusalCounted(AlertLayerProtocal::goodsOf(alert)));
    return After::kHide;
  };
}

// Hearts are bought with diamonds: the diamond purchase first buys any missing diamonds.
After buyHearts(AlertLayerBase& alert) {
  // The local variable buy below is the component and hides the helper function of that name in
  // its scope.
  auto* controller = controllerNow();
  if (auto* buy = controller ? controller->findComponent<GoodsBuyAlertProtocal>() : nullptr) {
    buy->goodsBuyAlertDidClickedConfirm(alert);
  }
  return After::kKeep;  // the purchase hid the dialog
}

// The second confirmation names its package dialog by number (`packageAlert`).
After dropSpecialPackage(AlertLayerBase& alert) {
  const pf::Table packageId = AlertLayerProtocal::fieldOf(alert, "packageAlert");
  auto* controller = controllerNow();
  auto stack = controller ? controller->getAlertRootLayer() : nullptr;
  // If the package number, the alert layer or the package dialog is missing, only the confirmation
  // closes and nothing is cancelled.
  if (!packageId.is_number() || !stack) return After::kHide;
  auto packageAlert = stack->getAlertLayerWithId(packageId.get<int>());
  if (!packageAlert) return After::kHide;
  // The goods come from the package dialog, not from the confirmation. The pointer is taken before
  // that dialog hides, so the cancel can still use it afterwards.
  const auto goods = AlertLayerProtocal::goodsOf(*packageAlert);
  // These two kinds keep their dialog information in the package manager; it is cleared so that
  // the dropped offer does not stay stored there.
  if (goods && goods->getPackageId() == kXingYunFuDai) packages()->setFuDaiPackageAlertInfo(nullptr);
  if (goods && goods->getPackageId() == kZhuanYun) packages()->setZhuanYunPackageAlertInfo(nullptr);
  packageAlert->hide(true);
  cancel(goods);
  return After::kHide;
}

// The server refused a diamond purchase: the player tries it again.
After buyWithDiamondsAgain(AlertLayerBase& alert) {
  if (const auto goods = AlertLayerProtocal::goodsOf(alert)) {
    // If no number is stored as uid, the request goes out with an empty one. Without goods there
    // is nothing to repeat and the dialog only hides.
    const pf::Table uid = VKData().value(kUid, pf::Table());
    gMgr().getStoreManager()->requestBuyGoods(uid.is_number() ? std::optional<std::int64_t>(uid.get<std::int64_t>()) : std::nullopt,
                                               goods->getId());
  }
  return After::kHide;
}

}  // namespace

// Maps a dialog id to its three branches: purchases stand in the third place and refusals in the
// first two. A null entry means that this table gives that button no branch of its own.
const AlertLayerProtocal::BranchTable& AlertLayerProtocal::payBranches() {
  using namespace AlertId;
  const auto refuseDown = refuseThenCancel(&PackageManager::didRefusedNormalDownRoomCharge, false);
  const auto refuseBroke = refuseThenCancel(&PackageManager::didRefusedBrokeRecharge, false);
  // Giving up in kXueZhanBroke records the same refusal as the online broke dialog, but passes
  // true so that the table offer is kept.
  const auto refuseSurrender = refuseThenCancel(&PackageManager::didRefusedBrokeRecharge, true);
  // Built on the first call and shared from then on, so a branch must not capture a controller or
  // a dialog; it gets the dialog as its argument and looks up the rest when it runs.
  static const BranchTable table = {
      {kBeanNotEnough, {cancelOffer, cancelOffer, buyWith("金豆不足")}},
      {kGoldNotEnough, {cancelOffer, cancelOffer, buyWithOwnReasonOr("金币不足")}},
      {kArenaGoldNotEnough, {cancelOffer, cancelOffer, buyWithOwnReasonOr("金币不足")}},
      {kDiamondNotEnough, {cancelOffer, cancelOffer, buyWithOwnReasonOr("钻石不足")}},
      {kOnlineDownRoom, {refuseDown, refuseDown, buyWith("常规-联机降场快充")}},
      {kSingleDownRoom, {cancelOffer, cancelOffer, buyWith("常规-单机降场快充")}},
      {kOnlineBroke, {refuseBroke, refuseBroke, buyWith("常规-联机破产快充")}},
      {AlertId::kSingleBroke, {cancelOffer, cancelOffer, buyWith("常规-单机破产快充")}},
      {kXueZhanBroke, {refuseSurrender, refuseSurrender, buyWith("联机-认输")}},
      {kSingleXueZhanBroke, {nullptr, cancelKeepingTableOffer, buyWith("单机-认输")}},
      {kQuickChargeGold, {nullptr, nullptr, buyWith("快速购买-加金币")}},
      {kQuickChargeDiamond, {nullptr, nullptr, buyWith("快速购买-加钻石")}},
      {kQuickChargeBean, {nullptr, nullptr, buyWith("快速购买-加金豆")}},
      {kQuickChargeHeart, {nullptr, nullptr, buyHearts}},
      {kReferencBillingPointPackage, {nullptr, nullptr, buyWith("商城")}},
      {kDirectBillingPointPackage, {nullptr, nullptr, buyWith("商城")}},
      {kPrivatePackage, {nullptr, nullptr, buyWithOwnReasonOr("")}},
      {kPrivateGoldNoEnough, {nullptr, nullptr, buyWithOwnReasonOr("金币不足")}},
      {kPrivateDiamondNoEnough, {nullptr, nullptr, buyWithOwnReasonOr("私人房钻石不足")}},
      {kPrivateHeartNoEnough, {nullptr, nullptr, buyWithOwnReasonOr("私人房体力不足")}},
      {kDownRoomPackage,
       {nullptr, openCloseWarning(kDownRoomPackageCloseWarning),
        buyPackage(std::nullopt, "触发-联机降场礼包", After::kHide)}},
      {kBrokePackage,
       {nullptr, openCloseWarning(kBrokePackageCloseWarning), buyPackage(kPoChan, "触发-联机破产礼包", After::kHide)}},
      {kFiveDaysPackage, {nullptr, nullptr, buyPackage(kWuTianLiBao, "触发-五天惊喜大礼包", After::kKeep)}},
      {kDownRoomPackageCloseWarning,
       {nullptr, giveUpPackage(&PackageManager::didRefusedDownRoomPackage, kDownRoomPackage), nullptr}},
      {kBrokePackageCloseWarning, {nullptr, giveUpPackage(&PackageManager::didRefusedBrokePackage, kBrokePackage), nullptr}},
      {kTirggerPackageSecondConfirm, {nullptr, dropSpecialPackage, nullptr}},
      {kBuyFailed, {nullptr, nullptr, buyWithDiamondsAgain}},
  };
  return table;
}

}  // namespace mj
