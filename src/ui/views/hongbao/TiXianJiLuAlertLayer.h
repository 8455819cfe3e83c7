#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"

namespace mj {

class TiXianJiLuAlertLayer;
using TiXianJiLuAlertLayerPtr = std::shared_ptr<TiXianJiLuAlertLayer>;

// The player's withdrawals as the server last reported them, oldest first, opened on the newest:
// when, how much, and how each stands. The list is read once, when the dialog opens.
class TiXianJiLuAlertLayer : public AlertLayerBase, public FrameCloseTarget, public GridViewDelegate {
 public:
  static constexpr float kWidth = 680;
  static constexpr float kHeight = 388;

  static TiXianJiLuAlertLayerPtr create(const pf::Table& params = pf::Table::object());
  static void registerView();
  explicit TiXianJiLuAlertLayer(const pf::Table& params);

  // The three texts of a withdrawal row: time, amount, status.
  static std::vector<std::string> rowTexts(const pf::Table& row);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  const GridViewLayerPtr& getList() const { return list_; }
  const std::vector<pf::Table>& getRows() const { return rows_; }

 private:
  void initLayout();

  std::vector<pf::Table> rows_;
  AlertFrameNodePtr frame_;
  GridViewLayerPtr list_;
};

}  // namespace mj
