#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "ui/views/public/HeadButtonNode.h"

namespace mj {

// The member's head in the arena's settlement detail dialog: the picture clipped to a rounded
// square, the nine-slice frame "#public_head_frame_03.png" and a name plate along its bottom. It
// swallows touches; its owner listens for taps.
class PlayerSettleDetailHeadNode : public HeadButtonNode {
 public:
  static constexpr float kSide = 100;
  static constexpr float kPictureSide = 92;
  static constexpr float kPlateHeight = 24;
  static constexpr float kNicknameSize = 16;
  static constexpr const char* kFrame = "#public_head_frame_03.png";

  static std::shared_ptr<PlayerSettleDetailHeadNode> create();
  explicit PlayerSettleDetailHeadNode(const pf::Table& params = pf::Table::object());

  // The name cut to the width in points, "..." where it was cut.
  void setNickname(const std::string& nickname, int width);

  const pf::LabelPtr& getNicknameLabel() const { return nicknameLabel_; }
  const pf::NodePtr& getNamePlate() const { return namePlate_; }

 protected:
  pf::Size getSize() const override { return pf::Size(kPictureSide, kPictureSide); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;

 private:
  void initLayout();

  pf::NodePtr namePlate_;
  pf::LabelPtr nicknameLabel_;
};

}  // namespace mj
