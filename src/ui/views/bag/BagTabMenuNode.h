#pragma once
#include <memory>
#include <vector>

#include "services/models/bag/BagManager.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/bag/BagTabCell.h"

namespace mj {

class BagTabMenuNode;
using BagTabMenuNodePtr = std::shared_ptr<BagTabMenuNode>;

// The bag's vertical tab column, top down. Tapping a tab other than the selected one selects it,
// lifts it above its neighbours and tells the target tabMenuDidSelectedTab.
class BagTabMenuNode : public NodeBase {
 public:
  static constexpr int kDefaultTabId = 1;

  explicit BagTabMenuNode(const BagManager::BagTabDataArr& tabs);

  const BagManager::BagTabDataArr& getDataSource() const { return dataSource_; }
  int getSelectedTabId() const { return selectedTabId_; }
  // Selects the cell of the id, without telling the target.
  void setSelectedTabId(int tabId);
  const std::vector<BagTabCellPtr>& getCells() const { return cells_; }
  const BagTabCellPtr& getSelectedTabCell() const { return selectedTabCell_; }
  void cellOnClicked(BagTabCell& cell);

 private:
  void select(const BagTabCellPtr& cell);

  BagManager::BagTabDataArr dataSource_;
  std::vector<BagTabCellPtr> cells_;
  int selectedTabId_ = kDefaultTabId;
  BagTabCellPtr selectedTabCell_;
};

}  // namespace mj
