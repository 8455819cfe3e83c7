/*
 * Builds the auto-play bar and moves it between its place at the bottom edge and one below it. The
 * constructor lays everything out once, hidden; show and hide just flip the flag and let placeBar
 * set the position. A tap on the button is passed to the target and changes nothing here.
 */
#include "ui/views/game/table/SeatHostNode.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr const char* kButtonBackground = "#table_deposit_btn_bg.png";
const pf::Size kButtonBackgroundSize(380, 78);
// The 1 by 1 centre is the part that stretches both ways, so the corners keep their shape.
const pf::Rect kButtonBackgroundCentre(120, 39, 1, 1);
constexpr float kButtonBackgroundBelowTop = 4;
constexpr float kButtonBelowTop = 2;

}  // namespace

std::shared_ptr<SeatHostNode> SeatHostNode::create() { return NodeBase::create<SeatHostNode>(); }

SeatHostNode::SeatHostNode() { initLayout(); }

void SeatHostNode::initLayout() {
  KitAtlas::addPlist(kAtlas);  // the button bed is a frame of the claim buttons' atlas
  const float width = static_cast<float>(displayTable.width);
  setContentSize(pf::Size(width, kHeight));
  // With the bottom centre as anchor, placeBar can use the table's centre and bottom edge
  // directly.
  setAnchorPoint(pf::Vec2(0.5f, 0));

  // The background covers the whole bar, so its block keeps every touch on the bar from the hand.
  auto background = pf::Scale9Sprite::create(ImageResConfig::TABLE_DEPOSIT_BG_PNG);
  background->setPreferredSize(getContentSize());
  background->setAnchorPoint(pf::Vec2(0, 0));
  addChild(background);
  NodeHelpers::setBlock(*background, true);

  auto buttonBackground = pf::Scale9Sprite::create(kButtonBackground, kButtonBackgroundCentre);
  buttonBackground->setPreferredSize(kButtonBackgroundSize);
  buttonBackground->setAnchorPoint(pf::Vec2(0.5f, 1));
  buttonBackground->setPosition(width / 2, kHeight - kButtonBackgroundBelowTop);
  addChild(buttonBackground, 1);

  cancelButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kCancelTitle);
  if (cancelButton_) {
    cancelButton_->setAnchorPoint(pf::Vec2(0.5f, 1));
    cancelButton_->setPosition(width / 2, kHeight - kButtonBelowTop);
    cancelButton_->onButtonClicked([this](VKButton&, bool) {
      // The target is looked up at the tap, so it may be set after the bar is built.
      if (auto target = target_.as<SeatHostNodeCallback>()) target->hostNodeDidClickedCancel(*this);
    });
    addChild(cancelButton_, 2);
  }
  placeBar();
}

void SeatHostNode::placeBar() {
  const float bottom = static_cast<float>(displayTable.bottom);
  // Hidden, the bar stands 1.5 * 138 = 207 below the edge, which leaves its top 69 under it.
  setPosition(static_cast<float>(displayTable.cx), shown_ ? bottom : bottom - kHiddenDrop * kHeight);
}

void SeatHostNode::show() {
  if (shown_) return;
  shown_ = true;
  placeBar();
}

void SeatHostNode::hide() {
  if (!shown_) return;
  shown_ = false;
  placeBar();
}

}  // namespace mj
