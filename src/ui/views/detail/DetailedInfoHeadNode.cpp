/*
 * Builds the framed avatar and fills it from the user record, or from locally stored values when
 * there is no record. The children are laid out once by build(), then reloadData() sets the
 * picture and badge and can be repeated after the record changes. Only the panel form has a
 * background, a badge and possibly a change button, so badge_, badgeLabel_ and changeButton_ can
 * be null. A click on that button goes to the target through a weak pointer.
 */
#include "ui/views/detail/DetailedInfoHeadNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

const pf::Color4B kGreen{2, 174, 6, 255};
const pf::Color4B kRed{255, 43, 1, 255};
constexpr float kBadgeInset = 5;

}  // namespace

DetailedInfoHeadNode::DetailedInfoHeadNode(float avatarSide, bool panel) : side_(avatarSide), panel_(panel) {
  setContentSize(panel ? pf::Size(kWidth, kHeight) : pf::Size(avatarSide, avatarSide));
}

// build() calls shared_from_this(), which needs an owning shared_ptr, so the layout cannot move
// into the constructor.
std::shared_ptr<DetailedInfoHeadNode> DetailedInfoHeadNode::create(float avatarSide, bool panel) {
  auto node = std::make_shared<DetailedInfoHeadNode>(avatarSide, panel);
  node->build();
  node->reloadData();
  return node;
}

// With no parameter manager the switch counts as on.
bool DetailedInfoHeadNode::headSwitchOn() {
  OnlineParamManager* params = gParamsManager();
  return params ? params->getBoolValueWithVersionCode(kConfigChangeHeadOpen) : true;
}

void DetailedInfoHeadNode::build() {
  const pf::Size size = getContentSize();
  // On the panel the avatar's top edge lies 40 below the panel's: with side 268 the centre is at
  // 460 - 40 - 134 = 286.
  const pf::Vec2 centre(size.width / 2, panel_ ? size.height - 40 - side_ / 2 : size.height / 2);
  if (panel_) {
    auto frame = pf::Scale9Sprite::create("res/image/alert/alert_frame_04.png", pf::Rect(20, 20, 20, 20));
    frame->setPreferredSize(size);
    frame->setAnchorPoint(pf::Vec2(0, 0));
    addChild(frame, 0);
  }
  avatar_ = std::make_shared<NetImage>();
  avatar_->setContentSize(pf::Size(side_, side_));
  avatar_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The picture's corners are rounded off just inside the frame.
  const float clipSide = side_ - kClipInset;
  clip_ = pf::ClippingNode::create(
      DisplayHelpers::newRoundRectNode(pf::Rect(-clipSide / 2, -clipSide / 2, clipSide, clipSide), kClipCorner));
  if (clip_) {
    clip_->setPosition(centre);
    clip_->addChild(avatar_);
    addChild(clip_, 1);
  } else {
    avatar_->setPosition(centre);
    addChild(avatar_, 1);
  }
  auto border = pf::Sprite::createWithSpriteFrameName("public_head_frame_04.png");
  const pf::Size borderSize = border->getContentSize();
  // A frame picture of zero size would make the scale a division by zero.
  if (borderSize.width > 0 && borderSize.height > 0) {
    border->setScaleX(side_ / borderSize.width);
    border->setScaleY(side_ / borderSize.height);
  }
  border->setPosition(centre);
  addChild(border, 2);
  if (!panel_) return;
  auto badge = pf::LayerColor::create(pf::Color4B(255, 255, 255, 153), 195, 54);
  // For side 268 the centre is (173, 286), which puts the badge at (44, 361); the 54 taken off is
  // the badge's height.
  badge->setPosition(centre.x - side_ / 2 + kBadgeInset, centre.y + side_ / 2 - kBadgeInset - 54);
  badgeLabel_ = pf::Label::createWithSystemFont("", "", 24);
  badgeLabel_->setPosition(195.0f / 2, 27);
  badge->addChild(badgeLabel_);
  badge->setVisible(false);
  addChild(badge, 3);
  badge_ = badge;
  if (headSwitchOn()) {
    changeButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kChangeTitle);
    changeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    changeButton_->setPosition(size.width / 2, 70);
    // The node owns the button and the button owns its listener, so a shared pointer captured here
    // would keep the node alive in a cycle.
    std::weak_ptr<DetailedInfoHeadNode> weak = std::static_pointer_cast<DetailedInfoHeadNode>(shared_from_this());
    changeButton_->setClickedListener([weak](VKButton&, bool) {
      auto self = weak.lock();
      if (auto target = self ? self->target_.as<DetailedInfoHeadNodeTarget>() : nullptr) target->onDetailedInfoHeadNodeChangeHeadClicked();
    });
    addChild(changeButton_, 3);
  }
}

void DetailedInfoHeadNode::setIconUrl(const std::optional<std::string>& url, const std::optional<std::string>& defaultPicture) {
  // Without a new default picture the one set earlier stays in force.
  if (defaultPicture) avatar_->setDefaultSpriteName(defaultPicture);
  avatar_->setUrl(url);
}

void DetailedInfoHeadNode::reloadData() {
  const auto& user = gMgr().getUserManager()->getUserData();
  int status = 0;
  if (user) {
    setIconUrl(user->getIconUrl(), user->getProfileSceneDefaultIconImage());
    status = user->getShenheStatus();
  } else {
    const pf::Table& sex = VKData().value(kSex, pf::Table());
    // The type is tested before get(), so a missing or non-numeric value ends in the girl picture.
    const bool male = sex.is_number() && sex.get<int>() == kMale;
    setIconUrl(std::nullopt, std::string(male ? ImageResConfig::HEAD_MAN_JPG : ImageResConfig::HEAD_GIRL_JPG));
  }
  if (!badge_) return;
  // Status 0 hides the badge, 1 shows the green review text, and any other value shows the red
  // refusal.
  badge_->setVisible(status != 0);
  badgeLabel_->setString(status == 1 ? kReviewing : kRefused);
  badgeLabel_->setTextColor(status == 1 ? kGreen : kRed);
}

}  // namespace mj
