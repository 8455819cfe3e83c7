#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "platform/ui/ListView.h"
#include "devtools/TestLayerBase.h"

namespace mj {

class TestItemPickerNode;
using TestItemPickerNodePtr = std::shared_ptr<TestItemPickerNode>;

// The list window of an item picker: one 500 × 66 row per record, "name_id", the row of the
// selected id in red. A tapped row goes to the callback.
class TestItemPickerNode : public TestLayerBase {
 public:
  using Callback = std::function<void(TestItemPickerNode& window, const pf::Table& record)>;
  static constexpr float kListWidth = 500;
  static constexpr float kRowHeight = 66;

  static TestItemPickerNodePtr create(std::optional<std::string> selectedId, const pf::Table& dataSource);
  TestItemPickerNode(std::optional<std::string> selectedId, const pf::Table& dataSource);

  TestItemPickerNode& setCallBack(Callback callback);
  const pf::ListViewPtr& getListView() const { return list_; }
  // The row widget of a record index (0-based), for taps.
  pf::NodePtr getRow(std::size_t index) const;
  void selectRow(std::size_t index);

 protected:
  void buildContent() override;

 private:
  std::optional<std::string> selectedId_;
  pf::Table dataSource_;
  Callback callback_;
  pf::ListViewPtr list_;
};

}  // namespace mj
