#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "devtools/TestListLayerBase.h"

namespace mj {

// The request timing viewer: one row per timing record of "socketRequestTimes" as it stood when
// the window opened, and "清空数据" to empty them.
class TestSocketRequestTimeLayer : public TestListLayerBase {
 public:
  static std::shared_ptr<TestSocketRequestTimeLayer> create();
  TestSocketRequestTimeLayer() = default;

  const pf::Table& getRecords() const { return records_; }
  const VKButtonPtr& getClearButton() const { return clearButton_; }
  void clearData();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  // The four label-value texts of a record's lower half.
  static std::vector<std::string> valueTexts(const pf::Table& record);

 protected:
  void buildContent() override;

 private:
  pf::Table records_ = pf::Table::array();
  int rowCount_ = 0;
  VKButtonPtr clearButton_;
};

}  // namespace mj
