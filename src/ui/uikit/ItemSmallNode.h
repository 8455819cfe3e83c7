#pragma once
#include <memory>
#include <string>

#include "ui/uikit/ItemIconBase.h"

namespace mj {

// A 30-point item icon with the item's small picture clipped to an octagon; no frame, no count.
class ItemSmallNode : public ItemIconBase {
 public:
  static constexpr float kSize = 30;

  ItemSmallNode();

  void resetData(const ItemDataPtr& item);
  std::shared_ptr<ItemSmallNode> setDefaultImage(const std::string& name);
};

}  // namespace mj
