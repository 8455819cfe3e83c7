#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/activity/ActivityTabPage.h"
#include "ui/views/activity/NewbiePackageCell.h"

namespace mj {

// The newbie gift page: one cell per day of the series in a sideways row, centred on the current
// day. It reads the days once; claim answers and ended countdowns move each day forward.
class ActivityNewbiePackageLayer : public LayerBase, public ActivityTabPage, public GridViewDelegate,
                                   public NewbiePackageCellTarget {
 public:
  // {size}, 821.5 × 471 when absent.
  explicit ActivityNewbiePackageLayer(const pf::Table& params = pf::Table::object());
  void build();

  void showLayer() override;
  void hideLayer() override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void onCellClickReceive(VKButton& button, const std::shared_ptr<NewbieGiftData>& record) override;
  void onCellTimeOverReceive(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record) override;
  void onCellTimeOverOverdue(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const GridViewLayerPtr& getGrid() const { return grid_; }
  const std::vector<std::shared_ptr<NewbieGiftData>>& getDays() const { return days_; }
  std::shared_ptr<NewbiePackageCell> cellOfDay(int day) const;

 private:
  void onAnswer(int code, const pf::Table& data);
  void moveOn(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record, int status);

  std::vector<std::shared_ptr<NewbieGiftData>> days_;
  int currentDay_ = 0;
  float cellHeight_ = NewbiePackageCell::kHeight;
  GridViewLayerPtr grid_;
};

}  // namespace mj
