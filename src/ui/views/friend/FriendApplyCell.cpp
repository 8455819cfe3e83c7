/*
 * Builds a row for one friend request and passes its button taps on. The constructor reuses the
 * shared row face, hides its title and adds the two buttons; reloadView then fills the row for
 * each record. A tap hands the whole cell to the target, which can read the applicant from
 * getData.
 */
#include "ui/views/friend/FriendApplyCell.h"

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {

constexpr float kButtonX = 332;
constexpr float kButtonScale = 0.85f;
// A deep gold that reads on both the online and the offline face.
const pf::Color4B kRequestColor(214, 140, 20, 255);

}  // namespace

FriendApplyCell::FriendApplyCell(const pf::Table& params) : TableViewCellBase(params), face_(*this) {
  face_.getTitle()->setVisible(false);
  face_.getStatus()->setString(kRequestText);
  face_.getStatus()->setFontSize(18);
  agree_ = ButtonHelper::createButtonWithType(kA4YellowButton, "同  意");
  refuse_ = ButtonHelper::createButtonWithType(kA4OrangeButton, "拒  绝");
  const float ys[] = {FriendRowFace::kHeight / 2 + 28, FriendRowFace::kHeight / 2 - 28};
  int i = 0;
  // The index moves on only for a button that was made, so a lone button takes the upper place.
  for (const VKButtonPtr& button : {agree_, refuse_}) {
    if (!button) continue;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setScale(kButtonScale);
    button->setPosition(kButtonX, ys[i++]);
    addChild(button, 3);
  }
  if (agree_) {
    agree_->setClickedListener([this](VKButton&, bool) {
      // Holds the cell until the handler returns, even if the target drops the row meanwhile.
      auto keep = shared_from_this();
      if (auto target = target_.as<FriendApplyCellTarget>()) target->applyCellDidClickedAgree(*this);
    });
  }
  if (refuse_) {
    refuse_->setClickedListener([this](VKButton&, bool) {
      auto keep = shared_from_this();
      if (auto target = target_.as<FriendApplyCellTarget>()) target->applyCellDidClickedRefuse(*this);
    });
  }
}

void FriendApplyCell::reloadView(const FriendDataPtr& record) {
  data_ = record;
  // With no record the face keeps its last content, while getData gives null.
  if (!record) return;
  face_.reload(*record, kRequestColor);
  // The request line stands where a friend row shows the status, always in yellow.
  face_.getStatus()->setString(kRequestText);
  face_.getStatus()->setTextColor(kRequestColor);
}

}  // namespace mj
