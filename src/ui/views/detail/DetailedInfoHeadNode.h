#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Label.h"

namespace mj {

class DetailedInfoHeadNodeTarget : public virtual ViewTarget {
 public:
  virtual void onDetailedInfoHeadNodeChangeHeadClicked() {}
};

// The left half of the own profile, and the picture of the avatar choice dialog: the avatar in its
// frame with the review badge ("头像审核中", "头像审核不通过") in the corner, and "更改头像" while
// avatar changing is switched on.
class DetailedInfoHeadNode : public NodeBase {
 public:
  static constexpr float kWidth = 346;
  static constexpr float kHeight = 460;
  static constexpr const char* kChangeTitle = "更改头像";
  static constexpr const char* kReviewing = "头像审核中";
  static constexpr const char* kRefused = "头像审核不通过";
  static constexpr float kClipInset = 4;
  static constexpr int kClipCorner = 4;

  // `avatarSide` 268 for the panel; the choice dialog's smaller picture has no frame, badge or button.
  DetailedInfoHeadNode(float avatarSide, bool panel);
  static std::shared_ptr<DetailedInfoHeadNode> create(float avatarSide = 268, bool panel = true);

  void reloadData();
  void setIconUrl(const std::optional<std::string>& url, const std::optional<std::string>& defaultPicture);

  const std::shared_ptr<NetImage>& getAvatar() const { return avatar_; }
  // The rounded clip around the picture; none where the engine could not make one.
  const pf::ClippingNodePtr& getAvatarClip() const { return clip_; }
  const pf::NodePtr& getBadge() const { return badge_; }
  const pf::LabelPtr& getBadgeLabel() const { return badgeLabel_; }
  const VKButtonPtr& getChangeButton() const { return changeButton_; }

 private:
  void build();
  static bool headSwitchOn();

  float side_;
  bool panel_;
  std::shared_ptr<NetImage> avatar_;
  pf::ClippingNodePtr clip_;
  pf::NodePtr badge_;
  pf::LabelPtr badgeLabel_;
  VKButtonPtr changeButton_;
};

}  // namespace mj
