#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/views/public/HeadButtonNode.h"

namespace mj {

// The head picture of a settlement card: 110 x 110 clipped to its square, a 134 x 134 frame and a
// nickname strip along its bottom. A name too wide for the strip scrolls back and forth.
class SettleCellHeadNode : public HeadButtonNode {
 public:
  static constexpr float kPictureSide = 110;
  static constexpr float kFrameSide = 134;
  static constexpr float kStripHeight = 26;
  static constexpr float kNameRoom = kFrameSide - 30;
  static constexpr float kScrollSpeed = 50;  // points a second
  static constexpr float kScrollPause = 1;

  static std::shared_ptr<SettleCellHeadNode> create();
  explicit SettleCellHeadNode(const pf::Table& params = pf::Table::object());

  const pf::NodePtr& getNickNameNode() const { return nickNameNode_; }
  void setNickNameNode(const pf::NodePtr& node) { nickNameNode_ = node; }
  const pf::NodePtr& getNickNameStrip() const { return strip_; }
  const pf::NodePtr& getNickNameLabel() const { return label_; }
  void setNickName(const std::optional<std::string>& name);

 protected:
  pf::Size getSize() const override { return pf::Size(kPictureSide, kPictureSide); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;
  pf::NodePtr getClippingDecorateNode() override;

 private:
  void placeName();

  std::optional<std::string> nickName_;
  pf::NodePtr nickNameNode_;
  pf::NodePtr strip_;
  pf::NodePtr label_;
  pf::NodePtr frame_;
};

}  // namespace mj
