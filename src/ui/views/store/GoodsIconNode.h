#pragma once
#include <memory>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class GoodsIconNode;
using GoodsIconNodePtr = std::shared_ptr<GoodsIconNode>;

// A goods' picture: the icon of its item (scaled to the node's height), or the picture at its icon
// address fitted into the node. After a reset the node is as large as what it shows.
class GoodsIconNode : public NodeBase {
 public:
  explicit GoodsIconNode(const pf::Size& size);

  // The item icon when the goods has an item row and either preferItem or no icon address.
  void resetData(const std::shared_ptr<const GoodsData>& goods, bool preferItem = false);
  const std::shared_ptr<const GoodsData>& getData() const { return data_; }
  const std::shared_ptr<NetImage>& getNetImage() const { return netImage_; }
  const std::shared_ptr<ItemNode>& getItemIcon() const { return itemIcon_; }
  bool getShowsItemIcon() const { return itemIcon_->isVisible(); }

 private:
  pf::Size size_;
  std::shared_ptr<const GoodsData> data_;
  std::shared_ptr<NetImage> netImage_;
  std::shared_ptr<ItemNode> itemIcon_;
};

}  // namespace mj
