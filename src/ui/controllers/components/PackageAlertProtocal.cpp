/*
 * Answers the buttons of the gift-package dialogs by recording the press, then asking the
 * PackageManager to open the offer or PayProtocal to buy its goods. Purchases from the named
 * offers run through purchase(), which marks a copy of the goods with the package kind; the
 * carnival and limited offers first pass the end-time check in purchaseUntilEnd(). What a handler
 * needs, such as goods, offer id, price and end time, is read from the dialog's fields at the
 * press, so the class keeps no state of its own.
 */
#include "ui/controllers/components/PackageAlertProtocal.h"

#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/Log.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {
namespace {

using namespace PackageIdConfig;

constexpr const char* kOfferEndedText = "亲爱的玩家活动已结束";

// The press of a package button, recorded only for a dialog with goods.
void record(const AlertLayerBase& dialog, const char* reason, const char* button) {
  const auto goods = AlertLayerProtocal::goodsOf(dialog);
  auto* st = gVKSTMgr();
  if (!goods || !st) return;
  // Goods without a recommended pay type are recorded with a null one.
  const std::optional<int> payType = gMgr().getPayManager()->getGoodsRecommendPayType(*goods);
  st->stLEPayAlertButtonClicked(reason, goods->getId(), payType ? pf::Table(*payType) : pf::Table(), button, nullptr,
                                gMgr().getGoodsManager()->isHaveFirstGift(*goods), nullptr);
}

bool offerEnded(const AlertLayerBase& dialog) {
  const pf::Table end = AlertLayerProtocal::fieldOf(dialog, "endTimestamp");
  // An end of 1000 still sells at time 1000 and is over after it. A dialog without a numeric end
  // counts as ended.
  return appServices().getCurrentTime() > (end.is_number() ? end.get<double>() : 0);
}

}  // namespace

void PackageAlertProtocal::packageAlertDidClickedCancel(AlertLayerBase& dialog, VKButton*) { dialog.hide(true); }

void PackageAlertProtocal::packageAlertDidClickedConfirm(AlertLayerBase& dialog, VKButton*) {
  // Keeps the dialog alive through the purchase call, so the hide below still has a valid object.
  const auto keepAlive = dialog.shared_from_this();
  if (auto* pay = getController().findComponent<PayProtocal>()) {
    // Unlike purchase(), this passes the dialog's own goods without marking a package kind.
    pay->buyGoods(AlertLayerProtocal::goodsOf(dialog), true, "充值礼包");
  }
  dialog.hide(true);
}

void PackageAlertProtocal::packageAlertDidClickedClose(AlertLayerBase& dialog, VKButton*) { dialog.hide(true); }

void PackageAlertProtocal::kuangHuanOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button) {
  purchaseUntilEnd(dialog, button, kKuangHuan, "狂欢大礼包");
}

void PackageAlertProtocal::kuangHuanFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) {
  // The press is only recorded; hiding the dialog is not done here.
  record(dialog, "狂欢大礼包", "关闭");
}

void PackageAlertProtocal::xianLiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button) {
  purchaseUntilEnd(dialog, button, kXianLiang, "限量大礼包");
}

void PackageAlertProtocal::xianLiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "限量大礼包", "关闭");
}

void PackageAlertProtocal::fuDaiOnOpenClicked(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "幸运福袋", "打开福袋");
  // Without a numeric offer id no request goes out, though the press has been recorded.
  if (const auto id = offerId(dialog)) gMgr().getPackageManager()->requestFuDaiPackageOpen(*id);
}

void PackageAlertProtocal::fuDaiOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button) {
  const auto id = offerId(dialog);
  // Tested before recording, so a press the player cannot pay for opens the diamond dialog and
  // leaves no entry.
  if (!id || !affordOpenAgain(dialog)) return;
  record(dialog, "幸运福袋", "再开一个");
  gMgr().getPackageManager()->requestFuDaiPackageOpenAgain(*id);
  // Keeps a second press from sending the request again; nothing in this class enables the button
  // afterwards.
  if (button) button->setEnabled(false);
}

void PackageAlertProtocal::fuDaiOnGetPackageClicked(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "幸运福袋", "立即获得");
  purchase(dialog, kXingYunFuDai, "幸运福袋");
}

void PackageAlertProtocal::fuDaiFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "幸运福袋", "关闭");
  // The dialog is not hidden here: a confirmation comes up first.
  askSecondConfirm(dialog);
}

void PackageAlertProtocal::zhuanYunOnGetPackageClicked(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "转运大礼包", "立即获得");
  purchase(dialog, kZhuanYun, "转运大礼包");
}

void PackageAlertProtocal::zhuanYunFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "转运大礼包", "关闭");
  askSecondConfirm(dialog);
}

void PackageAlertProtocal::xingYunPackageAlertZhuanPanPlayClicked(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "幸运礼包", "参与游戏");
  if (const auto goods = AlertLayerProtocal::goodsOf(dialog)) {
    // This request names the goods, while the lucky bag and the chest send the offer's id.
    gMgr().getPackageManager()->requestXingYunPackageAward(goods->getId());
  }
}

void PackageAlertProtocal::xingYunPackageAlertZhuanPanPayClicked(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "幸运礼包", "购买");
  purchase(dialog, kXingYunLiBao, "幸运大礼包");
}

void PackageAlertProtocal::hongFuBaoXiangOnOpenClicked(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "洪福宝箱", "打开宝箱");
  if (const auto id = offerId(dialog)) gMgr().getPackageManager()->requestHongFuBaoXiangPackageOpen(*id);
}

void PackageAlertProtocal::hongFuBaoXiangOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button) {
  const auto id = offerId(dialog);
  // The same order as for the lucky bag: id and price first, then the record, the request and the
  // disabled button.
  if (!id || !affordOpenAgain(dialog)) return;
  record(dialog, "洪福宝箱", "再开一个");
  gMgr().getPackageManager()->requestHongFuBaoXiangPackageOpenAgain(*id);
  if (button) button->setEnabled(false);
}

void PackageAlertProtocal::hongFuBaoXiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "洪福宝箱", "立即获得");
  purchase(dialog, kHongFuBaoXiang, "洪福宝箱");
}

void PackageAlertProtocal::hongFuBaoXiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) {
  record(dialog, "洪福宝箱", "关闭");
  // As with the lucky bag, closing leads to the confirmation and not straight to a hide.
  askSecondConfirm(dialog);
}

void PackageAlertProtocal::purchase(AlertLayerBase& dialog, int kind, const std::string& reason) {
  const auto goods = AlertLayerProtocal::goodsOf(dialog);
  if (!goods) return;
  // The dialog's goods are shared with the offer; the purchase carries its own marked copy.
  auto marked = std::make_shared<GoodsData>(*goods);
  marked->setPackageId(kind);
  // Without a PayProtocal on the controller nothing is bought. The dialog stays open in either
  // case, since purchase() does not hide it.
  if (auto* pay = getController().findComponent<PayProtocal>()) pay->buyGoods(marked, true, reason);
}

void PackageAlertProtocal::purchaseUntilEnd(AlertLayerBase& dialog, VKButton* button, int kind,
                                            const std::string& reason) {
  if (offerEnded(dialog)) {
    // The button stays usable, so a further press simply brings the toast again.
    if (button) button->setEnabled(true);
    getController().addToast(kOfferEndedText, ToastRootLayer::kDefaultDuration);
    return;
  }
  // Only a press that buys counts in the statistics; the offer's name is also the reason.
  record(dialog, reason.c_str(), "立即获得");
  purchase(dialog, kind, reason);
}

std::optional<int> PackageAlertProtocal::offerId(const AlertLayerBase& dialog) {
  const pf::Table info = AlertLayerProtocal::fieldOf(dialog, "alertInfo");
  // The id has to be a number; otherwise the callers get no id and send no request.
  if (!info.is_object() || !info.value("id", pf::Table()).is_number()) return std::nullopt;
  return info["id"].get<int>();
}

bool PackageAlertProtocal::affordOpenAgain(AlertLayerBase& dialog) {
  const pf::Table price = AlertLayerProtocal::fieldOf(dialog, "diamond");
  // A dialog without a price costs 0, and an unknown balance counts as 0 diamonds.
  const long long needed = price.is_number() ? price.get<long long>() : 0;
  const long long held = gMgr().getUserManager()->getDiamond().value_or(0);
  if (held >= needed) return true;
  if (auto stack = getController().getAlertRootLayer())
    PayAlertOpeners(*stack).showDiamondNotenoughAlert(needed - held);
  return false;
}

// Opens the confirmation on the same dialog stack and leaves the package dialog as it is.
void PackageAlertProtocal::askSecondConfirm(AlertLayerBase& dialog) {
  auto stack = getController().getAlertRootLayer();
  if (!stack) return;
  if (auto confirm = stack->addAlertLayerWithConfig(AlertId::kTirggerPackageSecondConfirm)) {
    // Stores the package dialog's id so that the confirmation can be traced back to it; a dialog
    // without an id leaves the field unset.
    if (dialog.getId()) confirm->setField("packageAlert", *dialog.getId());
  }
}

}  // namespace mj
