#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/DialogFrameBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

class PackageAlertFrameNode;
using PackageAlertFrameNodePtr = std::shared_ptr<PackageAlertFrameNode>;

// The gift-pack dialog's window: exactly the container's size, a light backdrop inset in it, the
// title picture centred on the top edge and an optional close button at the top-right corner.
class PackageAlertFrameNode : public DialogFrameBase {
 public:
  static constexpr float kSideInset = 12;
  static constexpr float kBottomInset = 13;

  // Parameters: titleImage, showCloseNode, containerSize ({width, height}).
  explicit PackageAlertFrameNode(const pf::Table& params = pf::Table::object());

  const pf::Scale9SpritePtr& getBg() const { return bg_; }
  const pf::LayerColorPtr& getBackdrop() const { return backdrop_; }
  const pf::SpritePtr& getTitleBg() const { return titleBg_; }
  const pf::NodePtr& getCloseNode() const { return closeNode_; }
  const pf::Size& getContainerSize() const { return containerSize_; }

  // An absent size counts as 0 × 0.
  void setContainerSize(const std::optional<pf::Size>& size);
  void setShowCloseNode(bool show);

 private:
  void updateLayout();

  pf::Size containerSize_;
  pf::Scale9SpritePtr bg_;
  pf::LayerColorPtr backdrop_;
  pf::SpritePtr titleBg_;
  pf::NodePtr closeNode_;
};

}  // namespace mj
