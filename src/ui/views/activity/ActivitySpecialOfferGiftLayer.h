#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/package/PackageData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/activity/ActivityTabPage.h"
#include "ui/views/activity/SpecialOfferGiftCell.h"

namespace mj {

// The special-offer page: a notice of how the packs are paid and a sideways row of packs, each
// bought once. It takes the pack list once; every order result rebuilds the cells so that each
// sets its button again.
class ActivitySpecialOfferGiftLayer : public LayerBase, public ActivityTabReload, public GridViewDelegate,
                                      public SpecialOfferGiftCellTarget {
 public:
  static constexpr float kCellWidth = 228;
  static constexpr float kCellHeight = 400;
  static constexpr const char* kBuyReason = "特惠礼包";

  // {size}, 821.5 × 471 when absent.
  explicit ActivitySpecialOfferGiftLayer(const pf::Table& params = pf::Table::object());
  void build();

  void reloadView() override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void onCellClickPay(VKButton& button, const std::shared_ptr<PackageData>& pack) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The notice's markup: the pay types that can buy the packs, when there are any, and the limit.
  static std::string noticeText();
  const std::vector<std::shared_ptr<PackageData>>& getPacks() const { return packs_; }
  const GridViewLayerPtr& getGrid() const { return grid_; }
  const RichLabelPtr& getNotice() const { return notice_; }
  std::shared_ptr<SpecialOfferGiftCell> cellAt(int index) const;

 private:
  std::vector<std::shared_ptr<PackageData>> packs_;
  RichLabelPtr notice_;
  GridViewLayerPtr grid_;
};

}  // namespace mj
