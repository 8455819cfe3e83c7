#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/DialogFrameBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

class FrameNode;
using FrameNodePtr = std::shared_ptr<FrameNode>;

// A dialog window sized around a content area: margins of 40 at the sides and the bottom, and of 40
// on top (75 with a title). It holds the touches that begin inside it, so a tap on the window never
// counts as a tap outside the dialog. Its close button reports to the target.
class FrameNode : public DialogFrameBase {
 public:
  static constexpr float kMargin = 40;
  static constexpr float kTitleMargin = 75;

  // Parameters: title, bgImage (an atlas frame), showCloseNode, containerSize ({width, height}).
  explicit FrameNode(const pf::Table& params = pf::Table::object());

  const pf::Scale9SpritePtr& getBg() const { return bg_; }
  const pf::Scale9SpritePtr& getFrame() const { return frame_; }
  const pf::NodePtr& getTitleNode() const { return titleNode_; }
  const pf::Scale9SpritePtr& getTitleBg() const { return titleBg_; }
  const pf::SpritePtr& getLeftBottomBg() const { return leftBottomBg_; }
  const pf::SpritePtr& getRightBottomBg() const { return rightBottomBg_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  const pf::NodePtr& getCloseNode() const { return closeNode_; }
  const pf::Size& getContainerSize() const { return containerSize_; }

  // An absent size counts as 0 × 0.
  void setContainerSize(const std::optional<pf::Size>& size);
  // A non-empty text shows the title (the frame grows by 35); an empty one removes it.
  void setTitle(const std::string& title);
  void setShowCloseNode(bool show);
  void updateLayout();

 private:
  pf::Size containerSize_;
  pf::Scale9SpritePtr bg_;
  pf::Scale9SpritePtr frame_;
  pf::SpritePtr leftBottomBg_;
  pf::SpritePtr rightBottomBg_;
  pf::NodePtr titleNode_;
  pf::Scale9SpritePtr titleBg_;
  pf::LabelPtr titleLabel_;
  pf::NodePtr closeNode_;
  VKButtonPtr closeButton_;
};

}  // namespace mj
