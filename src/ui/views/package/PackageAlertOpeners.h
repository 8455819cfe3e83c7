#pragma once
#include <cstdint>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The gift-package offers. Gift packages take their parameters (`alertInfo`, `endTimestamp`) and the
// goods offered; each records the package event of its label.
class PackageAlertOpeners {
 public:
  explicit PackageAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  // Gift packages: the parameters (`alertInfo`, `endTimestamp`) and the goods offered; each records
  // the package event of its label.
  // A package offer entering from the given position.
  AlertLayerBasePtr showPackageAlert(const pf::Table& packageData, const pf::Vec2& startPos);
  AlertLayerBasePtr showSpecialPackageAlert(const pf::Table& specialPackageData, const pf::Vec2& startPos);
  // The returning-player package ({chargeInfo, today, awardList}); its trigger event tells whether
  // today's award (the `today`-th entry, counted from 1) was taken.
  AlertLayerBasePtr showPackageReturnAlertLayer(const pf::Table& huiGuiInfo);
  // The treasure bowl ({gid, awardList}); its trigger event lists the taken days, counted from 1.
  AlertLayerBasePtr showPackageTreasureAlertLayer(const pf::Table& treasureInfo);
  AlertLayerBasePtr showKuangHuanPackageAlertLayer(const pf::Table& params,
                                                   const std::shared_ptr<const GoodsData>& goods, bool flag);
  AlertLayerBasePtr showFuDaiPackageAlertLayer(const pf::Table& params, const std::shared_ptr<const GoodsData>& goods);
  AlertLayerBasePtr showZhuanYunPackageAlertLayer(const pf::Table& params,
                                                  const std::shared_ptr<const GoodsData>& goods);
  AlertLayerBasePtr showXianLiangPackageAlertLayer(const pf::Table& params,
                                                   const std::shared_ptr<const GoodsData>& goods, bool flag);
  AlertLayerBasePtr showXingYunPackageAlertLayer(const pf::Table& params,
                                                 const std::shared_ptr<const GoodsData>& goods);
  AlertLayerBasePtr showHongFuBaoXiangPackageAlertLayer(const pf::Table& params,
                                                        const std::shared_ptr<const GoodsData>& goods);
  // The bankruptcy and five-days packages on their rows; none without the row or its goods, and the
  // five-days one none once its goods were bought.
  AlertLayerBasePtr showBrokePackageAlert(std::int64_t endTimestamp, bool automatic);
  // The down-room package of a row of its table; none without the row or its goods.
  AlertLayerBasePtr showDownRoomPackageAlert(const pf::Table& row, std::int64_t endTimestamp, bool automatic);
  // The down-room package whose row names the goods as its plain counterpart; none without such a row.
  AlertLayerBasePtr showDownRoomPackageAlertWithGoodsData(const GoodsData& goods, bool automatic);
  AlertLayerBasePtr showFiveDaysPackageAlert(std::int64_t endTimestamp, bool automatic);
  // The dialog of a storage-box pack ({pid, gids, endTimestamp}) by its kind: carnival and limited
  // with the row of its first goods, five days and bankruptcy with their rows, down-room with the
  // row of its goods, the bowl and the returning player with the states the package manager keeps;
  // the other kinds open nothing, nor does a pack whose row or goods are unknown.
  AlertLayerBasePtr showPackageAlertById(const pf::Table& entry, bool automatic);
  // The bean packages on offer; none without any.
  AlertLayerBasePtr showBeanPackageAlert();
  AlertLayerBasePtr showBinFenPackageAlertLayer(const pf::Table& params);

 private:
  // A gift-package dialog popped in, then the package event of the dialog's goods.
  AlertLayerBasePtr openPackageFrom(const std::string& name, pf::Table params, const pf::Vec2& startPos);
  AlertLayerBasePtr openPackage(const std::string& name, int id, const pf::Table& params,
                                const std::shared_ptr<const GoodsData>& goods, const std::string& label, bool flag);
  // A package dialog on its row: the goods of the row's gid become an offer of that package kind.
  AlertLayerBasePtr openGeneralPackage(const std::string& name, int rowId, pf::Table row, int kind,
                                       const std::string& reason, std::int64_t endTimestamp, bool automatic,
                                       bool onlyUnbought);

  AlertRootLayer& alerts_;
};

}  // namespace mj
