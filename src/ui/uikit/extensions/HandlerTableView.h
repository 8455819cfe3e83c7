#pragma once
#include <memory>

#include "ui/uikit/extensions/WidgetParams.h"
#include "platform/ui/TableView.h"

namespace mj {

// A table view that is its own data source and delegate and answers through the handlers of its
// parameters, so the view alone keeps everything it calls alive.
class HandlerTableView : public pf::TableView,
                         private pf::TableViewDataSource,
                         private pf::TableViewDelegate {
 public:
  explicit HandlerTableView(TableViewParams params);

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size tableCellSizeForIndex(pf::TableView& table, std::size_t idx) override;
  void tableCellTouched(pf::TableView& table, pf::TableViewCell& cell) override;
  void scrollViewDidScroll(pf::TableView& table) override;

  TableViewParams params_;
};

}  // namespace mj
