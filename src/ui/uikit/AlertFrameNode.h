#pragma once
#include <memory>
#include <string>

#include "ui/uikit/DialogFrameBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

class AlertFrameNode;
using AlertFrameNodePtr = std::shared_ptr<AlertFrameNode>;

// The standard dialog window of `frameSize`: a stretched background, a title bar with the title
// between two ornaments (or, without a title, a small top bar) and an optional close button that
// reports to the target. It holds the touches that begin inside it. The title text and ornaments
// stay on the title bar when the frame is resized.
class AlertFrameNode : public DialogFrameBase {
 public:
  static constexpr float kTitleBarBelowTop = 40;
  static constexpr float kTopBarBelowTop = 28;
  static constexpr float kOrnamentGap = 5;

  // Builds the frame through the (replaceable) builders once it is constructed.
  template <class Self = AlertFrameNode>
  static std::shared_ptr<Self> create(const pf::Table& params = pf::Table::object()) {
    auto frame = std::make_shared<Self>(params);
    frame->build();
    return frame;
  }

  // Parameters: title, close or showCloseNode, frameSize ({width, height}).
  explicit AlertFrameNode(const pf::Table& params = pf::Table::object());

  void setShowCloseNode(bool show);
  void showTopbg(bool show);
  // Only a frame built with a title changes its text.
  void setTitle(const std::string& title);
  void resetFrameSize(float width, float height);

  const pf::NodePtr& getBg() const { return bg_; }
  const pf::Scale9SpritePtr& getTitleBg() const { return titleBg_; }
  const pf::Scale9SpritePtr& getTopBg() const { return topBg_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  const pf::SpritePtr& getLeftOrnament() const { return leftOrnament_; }
  const pf::SpritePtr& getRightOrnament() const { return rightOrnament_; }
  const VKButtonPtr& getCloseBtn() const { return closeBtn_; }

 protected:
  virtual pf::NodePtr newBgSprite();
  virtual VKButtonPtr newCloseBtn();
  virtual pf::LabelPtr newTitleLabel(const std::string& title);

 private:
  void build();
  void layout();

  pf::Table params_;
  pf::NodePtr bg_;
  pf::Scale9SpritePtr titleBg_;
  pf::Scale9SpritePtr topBg_;
  pf::LabelPtr titleLabel_;
  pf::SpritePtr leftOrnament_;
  pf::SpritePtr rightOrnament_;
  VKButtonPtr closeBtn_;
};

}  // namespace mj
