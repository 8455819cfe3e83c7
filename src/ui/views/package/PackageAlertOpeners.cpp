/*
 * Turns package data into view arguments and opens the matching dialog by name through the shared
 * alerts_. Dialogs that get their goods from the caller run through openPackage, which records the
 * event after opening; dialogs built on a table row run through openGeneralPackage, which looks up
 * the goods and may refuse. showPackageAlertById sits on top: it picks the opener from the pack's
 * kind and fetches the row or state that opener needs from the package manager. A null result
 * means that no dialog was opened, so callers have to check it.
 */
#include "ui/views/package/PackageAlertOpeners.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "table/seat/SeatManager.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/package/GiftPackageAlertBase.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// Whether the award-list entry at that 1-based position was taken.
bool awardTaken(const pf::Table& awardList, int position) {
  // Positions outside the list count as not taken. With three entries, position 3 reads index 2,
  // while 0 and 4 give false; 0 is also what a missing `today` turns into.
  if (!awardList.is_array() || position < 1 || position > static_cast<int>(awardList.size())) return false;
  return pf::TableReader::fieldOr(awardList[position - 1], "didAward", 0) == 1;
}

}  // namespace

// Passes neither an id nor goods, so the dialog has to find its goods in the parameters. The start
// position is set on the opened view, and is skipped without error when the view is null or no
// GiftPackageAlertBase.
AlertLayerBasePtr PackageAlertOpeners::openPackageFrom(const std::string& name, pf::Table params,
                                                       const pf::Vec2& startPos) {
  AlertLayerBasePtr view = alerts_.openView(name, {std::nullopt, std::move(params), nullptr});
  if (const auto offer = std::dynamic_pointer_cast<GiftPackageAlertBase>(view)) offer->setStartShowPos(startPos);
  return view;
}

AlertLayerBasePtr PackageAlertOpeners::showPackageAlert(const pf::Table& packageData, const pf::Vec2& startPos) {
  return openPackageFrom("PackageAlertLayer", {{"packageData", packageData}}, startPos);
}

AlertLayerBasePtr PackageAlertOpeners::showSpecialPackageAlert(const pf::Table& specialPackageData,
                                                               const pf::Vec2& startPos) {
  return openPackageFrom("SpecialPackageAlertLayer", {{"specialPackageData", specialPackageData}}, startPos);
}

AlertLayerBasePtr PackageAlertOpeners::showPackageReturnAlertLayer(const pf::Table& huiGuiInfo) {
  if (!huiGuiInfo.is_object()) return nullptr;
  // The fields are passed twice: at the top level and again under huiGuiInfo. {today: 2} becomes
  // {today: 2, huiGuiInfo: {today: 2}} plus the charge table. The nested copy is taken from the
  // argument, not from params, so it does not hold the added keys.
  pf::Table params = huiGuiInfo;
  params["huiGuiInfo"] = huiGuiInfo;
  // The recharge page finds its old price and titles in the recharge table.
  params["huiGuiChargeConfig"] = gMgr().getPackageManager()->getHuiGuiChargeConfig();
  AlertLayerBasePtr view =
      alerts_.openView("PackageReturnAlertLayer", {std::nullopt, std::move(params), nullptr}, true);
  const int today = pf::TableReader::fieldOr(huiGuiInfo, "today", 0);
  const pf::Table awardList = huiGuiInfo.contains("awardList") ? huiGuiInfo["awardList"] : pf::Table();
  // With today 2 and didAward values 1, 0 the second entry decides, so the event says false and
  // carries no day. With values 1, 1 it says true and carries 2. The event is sent whether or not
  // a view was opened.
  if (awardTaken(awardList, today)) {
    gMgr().getSTManager()->stLEHuiGuiPackageTrigger(true, today);
  } else {
    gMgr().getSTManager()->stLEHuiGuiPackageTrigger(false, nullptr);
  }
  return view;
}

AlertLayerBasePtr PackageAlertOpeners::showPackageTreasureAlertLayer(const pf::Table& treasureInfo) {
  if (!treasureInfo.is_object()) return nullptr;
  const std::shared_ptr<GoodsData> goods =
      gMgr().getGoodsManager()->getGoodsWithId(pf::TableReader::fieldOr(treasureInfo, "gid", 0));
  AlertLayerBasePtr view = alerts_.openView("PackageTreasureAlertLayer", {std::nullopt, treasureInfo, goods}, true);
  PayAlertOpeners::recordPayAlert("聚宝盆", goods.get(), false);
  const pf::Table awardList = treasureInfo.contains("awardList") ? treasureInfo["awardList"] : pf::Table();
  // Starts as an array so that the event gets an empty list, not a null value, when nothing was
  // taken or awardList is no array.
  pf::Table taken = pf::Table::array();
  // The loop counts from 1 because awardTaken and the event both use such positions: didAward
  // values 1, 0, 1 give the list [1, 3].
  for (int position = 1; awardList.is_array() && position <= static_cast<int>(awardList.size()); ++position) {
    if (awardTaken(awardList, position)) taken.push_back(position);
  }
  gMgr().getSTManager()->stLEJuBaoPenPackageTrigger(taken);
  return view;
}

AlertLayerBasePtr PackageAlertOpeners::openPackage(const std::string& name, int id, const pf::Table& params,
                                                   const std::shared_ptr<const GoodsData>& goods,
                                                   const std::string& label, bool flag) {
  AlertLayerBasePtr view = alerts_.openView(name, {id, params, goods}, true);
  // No event is recorded for a dialog that did not open.
  if (!view) return view;
  // A pending offer names its goods by record: the event counts the goods the dialog found.
  const auto* sold = dynamic_cast<const AlertGoodsSource*>(view.get());
  // The caller's goods come first; the dialog is asked only when there are none. The result stays
  // null if the dialog is no AlertGoodsSource or has no goods itself.
  const std::shared_ptr<const GoodsData> shown = goods ? goods : sold ? sold->getAlertGoods() : nullptr;
  PayAlertOpeners::recordPayAlert(label, shown.get(), flag);
  return view;
}

AlertLayerBasePtr PackageAlertOpeners::showKuangHuanPackageAlertLayer(const pf::Table& params,
                                                                      const std::shared_ptr<const GoodsData>& goods,
                                                                      bool flag) {
  // The carnival offer says nothing of a package it does not sell.
  if (!goods)
    return alerts_.openView("KuangHuanPackageAlertLayer", {AlertId::kKuangHuanPackageAlertLayer, params, nullptr},
                            true);
  // Goods are certain here, so openPackage records them and does not ask the dialog for its own.
  return openPackage("KuangHuanPackageAlertLayer", AlertId::kKuangHuanPackageAlertLayer, params, goods, "狂欢大礼包",
                     flag);
}

AlertLayerBasePtr PackageAlertOpeners::showFuDaiPackageAlertLayer(const pf::Table& params,
                                                                  const std::shared_ptr<const GoodsData>& goods) {
  return openPackage("FuDaiPackageAlertLayer", AlertId::kFuDaiPackageALertLayer, params, goods, "幸运福袋", true);
}

AlertLayerBasePtr PackageAlertOpeners::showZhuanYunPackageAlertLayer(const pf::Table& params,
                                                                     const std::shared_ptr<const GoodsData>& goods) {
  return openPackage("ZhuanYunPackageAlertLayer", AlertId::kZhuanYunPackageAlertLayer, params, goods, "转运大礼包",
                     true);
}

AlertLayerBasePtr PackageAlertOpeners::showXianLiangPackageAlertLayer(const pf::Table& params,
                                                                      const std::shared_ptr<const GoodsData>& goods,
                                                                      bool flag) {
  return openPackage("XianLiangPackageAlertLayer", AlertId::kXianLiangPackageAlertLayer, params, goods, "限量大礼包",
                     flag);
}

AlertLayerBasePtr PackageAlertOpeners::showXingYunPackageAlertLayer(const pf::Table& params,
                                                                    const std::shared_ptr<const GoodsData>& goods) {
  return openPackage("XingYunPackageAlertLayer", AlertId::kXingYunPackageAlertLayer, params, goods, "幸运礼包", false);
}

AlertLayerBasePtr PackageAlertOpeners::showHongFuBaoXiangPackageAlertLayer(
    const pf::Table& params, const std::shared_ptr<const GoodsData>& goods) {
  // The treasure chest shares the lucky bag's number.
  return openPackage("HongFuBaoXiangPackageAlertLayer", AlertId::kFuDaiPackageALertLayer, params, goods, "鸿福宝箱",
                     true);
}

AlertLayerBasePtr PackageAlertOpeners::openGeneralPackage(const std::string& name, int rowId, pf::Table row, int kind,
                                                          const std::string& reason, std::int64_t endTimestamp,
                                                          bool automatic, bool onlyUnbought) {
  // A package manager that has no row for the offer ends here, which is why the callers pass its
  // result on unchecked.
  if (!row.is_object()) return nullptr;
  const int goodsId = pf::TableReader::fieldOr(row, "gid", 0);
  const std::shared_ptr<GoodsData> goods = gMgr().getGoodsManager()->getGoodsWithId(goodsId);
  if (!goods) return nullptr;
  // Only the five-days offer asks for this check; the bankruptcy and down-room offers open again
  // after a purchase.
  if (onlyUnbought && gMgr().getPackageManager()->getPayCount(goodsId) > 0) return nullptr;
  // The kind is set after the last refusal, so an offer that is turned down leaves the goods
  // unchanged.
  goods->setPackageId(kind);
  // Replaces an id the row may already hold, so alertInfo and the view arguments carry the same
  // number. The row came by value, so the caller's table is not touched.
  row["id"] = rowId;
  return alerts_.openView(
      name, {rowId,
             {{"reason", reason}, {"alertInfo", row}, {"endTimestamp", endTimestamp}, {"isAutoShow", automatic}},
             goods});
}

AlertLayerBasePtr PackageAlertOpeners::showBrokePackageAlert(std::int64_t endTimestamp, bool automatic) {
  return openGeneralPackage("GeneralPackageAlertLayer", AlertId::kBrokePackage,
                            gMgr().getPackageManager()->getBrokePackageAlertConfig(), PackageIdConfig::kPoChan,
                            "联机破产礼包", endTimestamp, automatic, false);
}

AlertLayerBasePtr PackageAlertOpeners::showDownRoomPackageAlert(const pf::Table& row, std::int64_t endTimestamp,
                                                                bool automatic) {
  return openGeneralPackage("GeneralPackageAlertLayer", AlertId::kDownRoomPackage, row, PackageIdConfig::kJiangChang,
                            "联机降场礼包", endTimestamp, automatic, false);
}

AlertLayerBasePtr PackageAlertOpeners::showDownRoomPackageAlertWithGoodsData(const GoodsData& goods, bool automatic) {
  // Passes 0 as the end because this path has no end time; goods without a matching row are
  // refused in openGeneralPackage.
  return showDownRoomPackageAlert(gMgr().getPackageManager()->getDownRoomPackageAlertConfig(goods.getId()), 0, automatic);
}

AlertLayerBasePtr PackageAlertOpeners::showFiveDaysPackageAlert(std::int64_t endTimestamp, bool automatic) {
  return openGeneralPackage("FiveDaysPackageAlertLayer", AlertId::kFiveDaysPackage,
                            gMgr().getPackageManager()->getFiveDaysPackageAlertConfig(), PackageIdConfig::kWuTianLiBao,
                            "五天惊喜大礼包", endTimestamp, automatic, true);
}

AlertLayerBasePtr PackageAlertOpeners::showPackageAlertById(const pf::Table& entry, bool automatic) {
  if (!entry.is_object()) return nullptr;
  const int kind = pf::TableReader::fieldOr(entry, "pid", 0);
  const pf::Table endField = entry.value("endTimestamp", pf::Table());
  // An end that is missing or no number becomes 0, and the pack can still open.
  const std::int64_t end = endField.is_number() ? endField.get<std::int64_t>() : 0;
  auto packages = gMgr().getPackageManager();
  // Opening a stored offer is seeing it: its goods point on the package board goes out.
  packages->updateStorageRedPointData(false, kind, PackageManager::Goods, true);
  // The red point has been updated by now, so this also holds for a pack that opens nothing below.
  switch (kind) {
    case PackageIdConfig::kKuangHuan:
    case PackageIdConfig::kXianLiang: {
      const pf::Table gids = entry.value("gids", pf::Table::array());
      // Only the first entry is offered: gids of 7 and 9 open the dialog for 7.
      if (!gids.is_array() || gids.empty()) return nullptr;
      const int gid = pf::TableReader::fieldOr(gids.front(), "gid", 0);
      const bool limited = kind == PackageIdConfig::kXianLiang;
      const pf::Table row =
          limited ? packages->getXianLiangPackageAlertInfoByGid(gid) : packages->getKuangHuanPackageAlertInfoByGid(gid);
      const std::shared_ptr<GoodsData> goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
      // The check has to be made here: the two openers below put the record into the dialog
      // without looking at its row, and without goods the carnival one would open with no event.
      if (row.is_null() || !goods) return nullptr;
      goods->setPackageId(kind);
      // Unlike the rows in openGeneralPackage, this one goes in without an added id.
      const pf::Table record{{"alertInfo", row}, {"endTimestamp", end}};
      return limited ? showXianLiangPackageAlertLayer(record, goods, automatic)
                     : showKuangHuanPackageAlertLayer(record, goods, automatic);
    }
    case PackageIdConfig::kWuTianLiBao: {
      AlertLayerBasePtr dialog = showFiveDaysPackageAlert(end, automatic);
      // Marked as shown only when a dialog came up; a missing row, unknown goods or an earlier
      // purchase leave the mark unset.
      if (dialog) packages->didShowFiveDaysPackage();
      return dialog;
    }
    case PackageIdConfig::kPoChan:
      return showBrokePackageAlert(end, automatic);
    case PackageIdConfig::kJiangChang: {
      const pf::Table gids = entry.value("gids", pf::Table::array());
      // A pack without a usable gid passes an empty optional instead of 0, so the package manager
      // can tell the two apart when it picks the row.
      const std::optional<int> gid =
          gids.is_array() && !gids.empty() ? pf::TableReader::fieldAs<int>(gids.front(), "gid") : std::nullopt;
      return showDownRoomPackageAlert(packages->getStorageDownRoomPackageConfig(gid), end, automatic);
    }
    case PackageIdConfig::kJuBaoPen: {
      // The state has to be an object because config is added by key. The added key goes to the
      // dialog with the rest, while the opener itself reads only gid and awardList.
      pf::Table bowl = packages->getJuBaoPenInfo();
      if (!bowl.is_object()) return nullptr;
      bowl["config"] = packages->getJuBaoPenConfig();
      return showPackageTreasureAlertLayer(bowl);
    }
    case PackageIdConfig::kHuiGui: {
      // The recharge page sells the first charge entry's goods: without them on sale nothing opens.
      const pf::Table info = packages->getHuiGuiInfo();
      const pf::Table charges = info.is_object() ? info.value("chargeInfo", pf::Table()) : pf::Table();
      const std::optional<int> gid =
          charges.is_array() && !charges.empty() ? pf::TableReader::fieldAs<int>(charges.front(), "gid") : std::nullopt;
      // A gid is found only when info is an object, so the opener's own check on it passes.
      if (!gid || !gMgr().getGoodsManager()->getGoodsWithId(*gid)) return nullptr;
      return showPackageReturnAlertLayer(info);
    }
    case PackageIdConfig::kNewbieSign:
      // The last two kinds belong to other opener classes; these are built for the one call on the
      // same alerts_.
      return SystemAlertOpeners(alerts_).showNewbieSignAlert();
    case PackageIdConfig::kPinShouQiHongBao:
      return HongBaoAlertOpeners(alerts_).showXinShouHongBaoAlertLayer(pf::Table{{"tid", 1}});
    default:
      return nullptr;
  }
}

AlertLayerBasePtr PackageAlertOpeners::showBeanPackageAlert() {
  auto packages = gMgr().getPackageManager();
  const pf::Table list = packages->getBeanPackageDataArr();
  if (!list.is_array() || list.empty()) return nullptr;
  std::string goodsIds;
  for (const pf::Table& entry : list) {
    // The comma goes in front of every id but the first: gids 12 and 15 give "12,15". An entry
    // without a gid adds 0.
    goodsIds += (goodsIds.empty() ? "" : ",") + std::to_string(pf::TableReader::fieldOr(entry, "gid", 0));
  }
  // Outside a table the room id is 0.
  const int roomId = pf::TableReader::fieldOr(gMgr().getSeatManager()->getRoomData(), "roomId", 0);
  // Sent before the dialog is opened, so this event does not depend on openView giving a view.
  gMgr().getSTManager()->stLEBeanPackageAlertShow(roomId, gMgr().getUserManager()->getBean(), goodsIds);
  pf::Table row = packages->getBeanPackageAlertConfig();
  // The id below is written by key, which needs an object. Without a configured row the dialog
  // gets an alertInfo that holds the id alone.
  if (!row.is_object()) row = pf::Table::object();
  row["id"] = AlertId::kBeanPackage;
  return alerts_.openView("BeanPackageAlertLayer",
                          {AlertId::kBeanPackage, {{"list", list}, {"alertInfo", row}}, nullptr});
}

AlertLayerBasePtr PackageAlertOpeners::showBinFenPackageAlertLayer(const pf::Table& params) {
  // Opens without goods and records no package event.
  return alerts_.openView("BinFenPackageAlertLayer", {AlertId::kBinFenPackageAlertLayer, params, nullptr}, true);
}

}  // namespace mj
