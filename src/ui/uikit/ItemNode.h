#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/ItemIconBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The standard 120-point square item icon: the item's picture clipped to an octagon, the quality
// frame tinted with the quality colour, and, when built with needCount, the amount in the corner
// over a dark strip.
class ItemNode : public ItemIconBase {
 public:
  static constexpr float kSize = 120;
  static constexpr const char* kFrameImage = "#public_icon_item_frame.png";

  // Parameter needCount: creates the count label and its strip.
  explicit ItemNode(const pf::Table& params = pf::Table::object());

  void resetData(const ItemDataPtr& item);
  std::shared_ptr<ItemNode> setDefaultImage(const std::string& name);

  const pf::Scale9SpritePtr& getFrameSprite() const { return frameSprite_; }
  void setFrameSprite(const pf::Scale9SpritePtr& sprite) { frameSprite_ = sprite; }
  const RichLabelPtr& getCountLabel() const { return countLabel_; }
  void setCountLabel(const RichLabelPtr& label) { countLabel_ = label; }
  const pf::LayerColorPtr& getLabelBg() const { return labelBg_; }
  void setLabelBg(const pf::LayerColorPtr& strip) { labelBg_ = strip; }

  static std::string getCountStr(std::optional<long long> count, bool timed, bool hongBao);
  static pf::Color3B getCountColor(std::optional<long long> count, bool timed);

 private:
  void showCount(long long count, bool timed, bool hongBao);

  pf::Scale9SpritePtr frameSprite_;
  RichLabelPtr countLabel_;
  pf::LayerColorPtr labelBg_;
};

}  // namespace mj
