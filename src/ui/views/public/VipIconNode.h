#pragma once
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Sprite.h"

namespace mj {

// The VIP badge: a crown image with the level written in digit images above it.
class VipIconNode : public NodeBase {
 public:
  explicit VipIconNode(const pf::Table& params = pf::Table::object());

  // The crown takes the frame ("#" and a frame name for an atlas frame), the label the markup.
  void setLevelIcon(const std::string& levelMarkup, const std::string& crownFrame);
  const std::string& getLevelMarkup() const { return levelMarkup_; }
  const std::string& getCrownFrame() const { return crownFrame_; }
  const pf::SpritePtr& getCrown() const { return crown_; }

 private:
  pf::SpritePtr crown_;
  RichLabelPtr levelLabel_;
  std::string levelMarkup_;
  std::string crownFrame_;
};

}  // namespace mj
