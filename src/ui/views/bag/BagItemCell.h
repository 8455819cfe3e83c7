#pragma once
#include <memory>

#include "services/models/item/ItemData.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/public/RedPointNode.h"
#include "platform/render/Sprite.h"

namespace mj {

class BagItemCell;
using BagItemCellPtr = std::shared_ptr<BagItemCell>;

// One square of the bag grid: the background, the item's icon with its count, the merge tick when
// the bag holds enough fragments to merge, and the red point of a new item. It lets drags through
// to the list that holds it. Other screens make it with every option off to show a bare item.
class BagItemCell : public VKButton {
 public:
  static constexpr float kSize = 100;
  static constexpr float kItemScale = 0.73f;
  static constexpr float kPressedScale = 1.05f;
  static constexpr const char* kBackground = "#bag_ui_01.png";
  static constexpr const char* kUninstallFrame = "#bag_res_frame_bg2.png";

  struct Options {
    bool needBg = true;
    bool needCount = true;
    bool needPoint = true;
  };

  static BagItemCellPtr create(const Options& options);
  static BagItemCellPtr create() { return create(Options()); }
  explicit BagItemCell(const Options& options);

  // Shows the item, or an empty square for none.
  void resetData(const ItemDataPtr& item);
  // Recomputes the red point only.
  void updateMarkNew();
  bool getIsUninstall() const { return isUninstall_; }
  // The take-off cell of the equipment picker wears a frame over its content.
  void setIsUninstall(bool isUninstall);

  const ItemDataPtr& getData() const { return data_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }
  const pf::SpritePtr& getMergeMark() const { return mergeMark_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const pf::SpritePtr& getUninstallFrame() const { return uninstallFrame_; }

 private:
  void build();

  Options options_;
  ItemDataPtr data_;
  bool isUninstall_ = false;
  std::shared_ptr<ItemNode> itemNode_;
  pf::SpritePtr mergeMark_;
  std::shared_ptr<RedPointNode> redPoint_;
  pf::SpritePtr uninstallFrame_;
};

}  // namespace mj
