#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "services/models/item/ItemData.h"
#include "ui/uikit/AwardLineBase.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// What the award containers share: the list of records, the root node holding the lines and the
// amounts' colour. A subclass arranges the lines in reloadListView.
class AwardListBase : public NodeBase {
 public:
  AwardListBase();

  // Stores the colour (white when absent) and the list, then rebuilds.
  void resetDataArr(const std::optional<ItemDataArr>& dataSource, const std::optional<pf::Color3B>& countColor = {});
  virtual void reloadListView() = 0;

  const std::optional<ItemDataArr>& getDataSource() const { return dataSource_; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  const pf::Color3B& getCountColor() const { return countColor_; }

 protected:
  using LineMaker = std::function<std::shared_ptr<AwardLineBase>(const pf::Color3B& colour)>;
  // How far x moves after a line that is not the last.
  using Slot = std::function<float(float lineWidth)>;

  // Removes the lines; true when there are records to show.
  bool clearLines();
  // Lines side by side, left middles on y = 0; the root and the node take the total width.
  void layoutRow(const LineMaker& makeLine, const Slot& slot);

  std::optional<ItemDataArr> dataSource_;
  pf::NodePtr rootNode_;
  pf::Color3B countColor_{255, 255, 255};
};

}  // namespace mj
