#pragma once
#include <memory>

#include "services/models/item/ItemData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/bag/BagItemRowCell.h"
#include "platform/ui/TableView.h"

namespace mj {

class BagItemListView;
using BagItemListViewPtr = std::shared_ptr<BagItemListView>;

// The bag's item grid: the items of the selected tab, four to a row, in the bag's order, in a
// vertical list that keeps only the rows in sight. A tapped cell goes to the target
// (bagItemListDidClickedCell) unless a dialog is open.
//
// It also runs the tutorial's second line (steps 3 to 6): point at the level-2 package, then at
// the detail's use button, then, once the award dialog has closed, at an item the player may wear
// and at the detail's equip button. `guideId_` walks 3 → 4 → 5 → 6; skipping at step 3 sets it
// to 1000, which ends the line for this visit. Grid reloads wait while an award dialog is open.
class BagItemListView : public NodeBase, public BagItemRowTarget, private pf::TableViewDataSource {
 public:
  static constexpr float kCellSize = 100;
  static constexpr float kSpacing = 10;
  static constexpr float kSideMargin = 20;
  static constexpr float kBottomMargin = 25;
  static constexpr std::size_t kLeastRows = 5;
  static constexpr int kGuideLine = 2;
  static constexpr int kFirstStep = 3;
  static constexpr int kSkippedStep = 1000;
  static constexpr float kStepDelay = 0.3f;
  static constexpr float kLevelUpWait = 2;

  explicit BagItemListView(const pf::Size& size);

  // Sorts the items in place: level packages, real goods, phone-credit cards and fragment boxes
  // first, then by type, higher quality first, then lower id. Items the catalogue lacks go last.
  static void sortItems(ItemDataArr& items);

  const ItemDataArr& getDataSource() const { return dataSource_; }
  void setDataSource(ItemDataArr items) { dataSource_ = std::move(items); }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  int getColumns() const { return columns_; }
  // Sorts and shows the items from the top; nothing while an award dialog is awaited.
  void reloadListView();
  // The rows in sight, from the top.
  std::vector<BagItemRowCellPtr> getShownRows() const;

  void bagItemCellOnClicked(BagItemCell& cell) override;
  // Takes down the guide layer, reporting its step as finished.
  void removeGuiderLayer();
  void checkGuide();
  void executeGuide(int id, float delay = kStepDelay);

  int getGuideId() const { return guideId_; }
  bool getHasTowLevelPackage() const { return hasTowLevelPackage_; }
  bool getIsGainAwardAlert() const { return isGainAwardAlert_; }
  const BagItemCellPtr& getLevelPackage() const { return levelPackage_; }
  const BagItemCellPtr& getEnableInstall() const { return enableInstall_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size cellSizeForTable(pf::TableView& table) override;
  void showStep(int id);
  void advanceGuide(BagItemCell& cell);
  void didPushAlert();
  void didCloseAllAlert();
  void finishAwardWait();

  ItemDataArr dataSource_;
  pf::TableViewPtr tableView_;
  int columns_ = 4;
  int guideId_ = kFirstStep;
  bool hasTowLevelPackage_ = false;
  bool isGainAwardAlert_ = false;
  BagItemCellPtr levelPackage_;
  BagItemCellPtr enableInstall_;
};

}  // namespace mj
