#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/models/activity/ActivityData.h"
#include "ui/uikit/BubbleNode.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/public/RedPointNode.h"

namespace mj {

class ActivityTabCell;
using ActivityTabCellPtr = std::shared_ptr<ActivityTabCell>;

// One tab of the activity centre's column: its icon and title, a red point with the count or a "新"
// bubble at the top right. Touches also reach the list below, so a drag that starts on a tab scrolls.
class ActivityTabCell : public VKButton {
 public:
  static constexpr float kWidth = 248;
  static constexpr float kHeight = 96;

  static ActivityTabCellPtr create(const pf::Size& size = pf::Size(kWidth, kHeight));
  explicit ActivityTabCell(const pf::Table& params);

  void resetData(const ActivityDataPtr& record);
  void hideRedPoint() { redPoint_->hide(); }
  void hideBubble() { bubble_->hide(); }
  const ActivityDataPtr& getData() const { return data_; }
  const pf::SpritePtr& getSprite() const { return sprite_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const std::shared_ptr<BubbleNode>& getBubble() const { return bubble_; }

 private:
  void build(const pf::Size& size);

  ActivityDataPtr data_;
  pf::SpritePtr sprite_;
  pf::LabelPtr title_;
  std::shared_ptr<RedPointNode> redPoint_;
  std::shared_ptr<BubbleNode> bubble_;
};

}  // namespace mj
