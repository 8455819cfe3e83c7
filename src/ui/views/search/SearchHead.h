#pragma once
#include <memory>
#include <string>

#include "ui/views/public/HeadButtonNode.h"
#include "platform/render/Label.h"

namespace mj {

// A 90 × 90 player head of the search screen: the avatar (downloaded, the default picture until
// then) clipped to an 82 × 82 rounded square under the head frame, a name bar and the player's area
// below ("广东" until an area is set). It takes no touches.
class SearchHead : public HeadButtonNode {
 public:
  static constexpr float kSize = 90;
  static constexpr float kAvatarSize = 82;
  static constexpr int kCornerRadius = 4;
  static constexpr float kNameWidth = 76;
  static constexpr int kNameFontSize = 18;
  static constexpr const char* kDefaultArea = "广东";

  static std::shared_ptr<SearchHead> create();
  explicit SearchHead(const pf::Table& params = pf::Table::object());

  void setArea(const std::string& text);
  void setNickname(const std::string& text);
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getAreaLabel() const { return areaLabel_; }

 protected:
  pf::Size getSize() const override { return pf::Size(kSize, kSize); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;

 private:
  pf::LabelPtr nameLabel_;
  pf::LabelPtr areaLabel_;
};
using SearchHeadPtr = std::shared_ptr<SearchHead>;

}  // namespace mj
