/*
 * Decides for each built-in tab whether it shows and with what red point, count and place. A rule
 * fetches its record with local, checks the online switches and the feature's manager, and returns
 * nullptr to leave the tab out; otherwise it changes that record in place and returns it. Rules
 * that move their tab choose between the record's normal and reverse sequence number. Viewed marks
 * come from members of the manager or from flags kept for today, and unboughtGift is shared with
 * the special-offer list.
 */
#include "services/models/activity/ActivityManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/ActivityClientConfigs.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

// The built-in tabs of the activity centre: each rule refreshes its record (red point, count,
// place) from its feature's model, or gives none while the tab has nothing to show.
namespace mj {

namespace {

bool versionSwitch(const char* key) { return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(key); }

// A flag not stored today reads as false, so a red point silenced by it can return the next day.
bool todayFlag(const char* key) { return getTodayValue(key, false) == true; }

long long wholeOr(const pf::Table& table, const char* key) { return pf::TableReader::fieldOr(table, key, 0LL); }

}  // namespace

// Either a confirmed order or a pay count above zero makes the gift bought, so both must be absent
// here.
bool ActivityManager::unboughtGift(int goodsId) const {
  auto pay = gMgr().getPayManager();
  return pay->getDidConfirmedOrderByGoodsId(goodsId) != true && pay->getPayCount(goodsId) == 0;
}

int ActivityManager::unboughtGiftCount() const {
  auto goods = gMgr().getGoodsManager();
  int count = 0;
  for (const pf::Table& row : SpecialOfferGiftConfig().get().rows()) {
    const int id = pf::TableReader::fieldOr(row, "id", 0);
    // Offers whose goods are unknown are not counted, in line with getSpecialOfferGiftData, so the
    // badge does not promise gifts the page leaves out.
    if (goods->getGoodsWithId(id) && unboughtGift(id)) ++count;
  }
  return count;
}

ActivityDataPtr ActivityManager::getSpecialOfferGiftActivityData() {
  ActivityDataPtr tab = local(kSpecialOfferGiftId);
  if (!tab || !versionSwitch(kConfigActivityOpenTHDLB)) return nullptr;
  if (gMgr().getPayManager()->getOtherPayTypeIdList().empty()) return nullptr;
  const int unbought = unboughtGiftCount();
  if (unbought == 0) return nullptr;
  // Viewing the page turns off the red point but not the tab; the count passed along stays the
  // number of unbought gifts.
  setRedPoint(*tab, tab->getIsNeedRedPoint() && !isViewedSpecialOfferGift_, unbought);
  return tab;
}

ActivityDataPtr ActivityManager::getQAActivityData() {
  ActivityDataPtr tab = local(kQaId);
  if (!tab || !versionSwitch(kConfigActivityOpenWJDC)) return nullptr;
  // The stored mark is set by onCommitAnswers and cleared by clearOldLocalData.
  if (pf::TableReader::field(VKData(), kCommitedAnswer) == true) return nullptr;
  const bool on = tab->getIsNeedRedPoint() && !todayFlag(kIsDidShowQAActivityRedPoint);
  setRedPoint(*tab, on, on ? 1 : 0);
  return tab;
}

ActivityDataPtr ActivityManager::getExchangeCodeActivityData() {
  ActivityDataPtr tab = local(kExchangeCodeId);
  // Two switches work in opposite directions: the first hides the tab while it is on, the second
  // hides it while it is off.
  if (!tab || versionSwitch(kConfigShenHeOpen) || !versionSwitch(kConfigActivityOpenDHZX)) return nullptr;
  tab->setHasRedPoint(false);
  return tab;
}

ActivityDataPtr ActivityManager::getSignActivityData() {
  auto sign = gMgr().getSignManager();
  const auto* days = sign->getAcitivityShowAllSignData();
  if (!days || days->empty()) return nullptr;
  // Two records exist for the sign tab, and one of them is used at a time, depending on
  // getRedSignOpen.
  ActivityDataPtr tab = local(sign->getRedSignOpen() ? kSignRedId : kSignId);
  if (!tab) return nullptr;
  // The place is set in both branches because the record keeps its last one: without the second, a
  // tab once moved would not change back.
  if (sign->getAcitivityShowHasSign()) {
    tab->setCurrentSeq(tab->getSeq());
    setRedPoint(*tab, tab->getIsNeedRedPoint(), tab->getIsNeedRedPoint() ? 1 : 0);
  } else {
    tab->setCurrentSeq(tab->getReverseSeq());
    setRedPoint(*tab, false, 0);
  }
  return tab;
}

ActivityDataPtr ActivityManager::getNewbiePackageActivityData() {
  ActivityDataPtr tab = local(kNewbiePackage);
  if (!tab || !isShowNewbiePackage()) return nullptr;
  // A record that needs no red point keeps its place and red point untouched; the claim state then
  // has no effect on it.
  if (tab->getIsNeedRedPoint()) {
    const pf::Table& status = newbieGiftStatus_;
    // Only the last status row counts, so an earlier day left claimable does not light the tab.
    const bool claimable = status.is_array() && !status.empty() &&
                           pf::TableReader::fieldOr(status.back(), "status", -1) == kCanReceive;
    tab->setCurrentSeq(claimable ? tab->getSeq() : tab->getReverseSeq());
    setRedPoint(*tab, claimable, claimable ? 1 : 0);
  }
  return tab;
}

ActivityDataPtr ActivityManager::getRechargePackageActivityData() {
  ActivityDataPtr tab = local(kPackagePackage);
  if (!tab || gMgr().getPackageManager()->getRechargePackageData().is_null()) return nullptr;
  const bool on = tab->getIsNeedRedPoint() && !isViewedRechargePackage_;
  setRedPoint(*tab, on, on ? 1 : 0);
  return tab;
}

ActivityDataPtr ActivityManager::getPackageActivityData() {
  ActivityDataPtr tab = local(kPackageId);
  if (!tab) return nullptr;
  const pf::Table current = gMgr().getPackageManager()->getCurrentPackageData();
  if (current.is_null()) return nullptr;
  // The tab takes the name of the current package; a package without a text name leaves the
  // previous one.
  if (const auto name = pf::TableReader::fieldAs<std::string>(current, "name")) tab->setName(*name);
  if (tab->getIsNeedRedPoint()) {
    const bool on = !todayFlag(kIsDidShowPackageRedPoint);
    setRedPoint(*tab, on, on ? 1 : 0);
  }
  return tab;
}

ActivityDataPtr ActivityManager::getXingYunPackageActivityData() {
  ActivityDataPtr tab = local(kXingYunPackage);
  if (!tab) return nullptr;
  const pf::Table offer = gMgr().getPackageManager()->getXingYunPackageAlertInfo();
  if (offer.is_null()) return nullptr;
  const long long plays = wholeOr(offer, "playCount");
  long long limit = 0;
  long long bought = 0;
  // The purchase numbers are read only when the offer has alertInfo. Without it both stay 0,
  // nothing is left to buy, and the plays alone decide.
  if (const pf::Table& alert = pf::TableReader::field(offer, "alertInfo"); !alert.is_null()) {
    limit = wholeOr(alert, "buyDayLimit");
    bought = wholeOr(offer, "payCount");
  }
  const long long left = limit - bought;
  // Remaining purchases keep the tab at its normal place even with no plays. With limit 3 and 1
  // bought, 2 are left; a bought count at or above the limit leaves none.
  if ((tab->getIsNeedRedPoint() && plays > 0) || left > 0) {
    long long count = plays;
    tab->setHideLooked(false);
    // Plays have priority for the count. With 0 plays and 2 purchases left the badge shows 2,
    // until today's flag is set; then the count is 0 and the red point goes off, but the place
    // stays.
    if (count == 0 && left > 0 && !todayFlag(kIsDidShowXingYunRedPoint)) {
      count = left;
      tab->setHideLooked(true);
    }
    setRedPoint(*tab, count > 0, count);
    tab->setCurrentSeq(tab->getSeq());
  } else {
    setRedPoint(*tab, false, 0);
    tab->setCurrentSeq(tab->getReverseSeq());
  }
  return tab;
}

ActivityDataPtr ActivityManager::getZhaoShangCardActivityData() {
  ActivityDataPtr tab = local(kZhaoShangCard);
  if (!tab || !versionSwitch(kConfigActivityOpenZSYH)) return nullptr;
  // A joined player's tab moves to the end and stays there until the tables are read again.
  if (zhaoShangCardStatus_ && *zhaoShangCardStatus_ != 0) tab->setCurrentSeq(tab->getReverseSeq());
  tab->setHasRedPoint(false);
  return tab;
}

}  // namespace mj
