#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "ui/views/public/HeadButtonNode.h"

namespace mj {

// The arena's member head: the picture clipped to a rounded square on "head_bg_1.png", a
// nine-slice frame that can be replaced by an arena-level frame, and a nickname bar along the
// frame's bottom. Touches pass through to what lies below unless the owner enables the button.
class GroupMemberHeadNode : public HeadButtonNode {
 public:
  static constexpr float kSide = 90;
  static constexpr float kPictureSide = 82;
  static constexpr float kBarHeight = 22;
  static constexpr const char* kDefaultFrame = "public_head_frame_02.png";

  static std::shared_ptr<GroupMemberHeadNode> create();
  explicit GroupMemberHeadNode(const pf::Table& params = pf::Table::object());

  // The name cut to the width in points, "..." where it was cut.
  void setNickname(const std::string& name, int width);
  void hideNickname();
  // A "#name" atlas frame; ignored when it is the current one or the atlas lacks it.
  void setHeadFrame(const std::string& frame);
  void setHeadFrameOffset(float dx, float dy);

  const pf::LabelPtr& getNicknameLabel() const { return nicknameLabel_; }
  const pf::NodePtr& getNicknameBar() const { return nicknameBar_; }
  const pf::NodePtr& getFrameNode() const { return frame_; }
  const std::string& getHeadFrame() const { return headFrame_; }

 protected:
  pf::Size getSize() const override { return pf::Size(kPictureSide, kPictureSide); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;

 private:
  void initLayout();

  pf::NodePtr frame_;
  pf::NodePtr nicknameBar_;
  pf::LabelPtr nicknameLabel_;
  std::string headFrame_;
};

using GroupMemberHeadNodePtr = std::shared_ptr<GroupMemberHeadNode>;

}  // namespace mj
