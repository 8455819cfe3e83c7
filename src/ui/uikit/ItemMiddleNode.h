#pragma once
#include <memory>
#include <string>

#include "ui/uikit/ItemIconBase.h"

namespace mj {

// The small 30-point item icon of award lines: the item's middle picture, neither clipped nor
// framed, and no count.
class ItemMiddleNode : public ItemIconBase {
 public:
  static constexpr float kSize = 30;

  ItemMiddleNode();

  void resetData(const ItemDataPtr& item);
  std::shared_ptr<ItemMiddleNode> setDefaultImage(const std::string& name);
};

}  // namespace mj
