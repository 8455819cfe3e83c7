/*
 * Draws the daily gift as a strip with a sideways scrolling row of items and a claim button. The
 * owner passes the items to reloadView and the claim state to enableRewardBtn, two independent
 * calls. Taps on an item or on the button go to the VipRewardTarget set on this node, and without
 * one they have no effect.
 */
#include "ui/views/vip/VipRewardNode.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/models/item/ItemData.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {

constexpr const char* kFrameImage = "res/image/vip/vip_gift_bg.png";
constexpr const char* kGiftImage = "image/icon/jiuji_gift_01.png";
constexpr const char* kTitleFrame = "#vip_day_gift_tile.png";
constexpr float kRowX = 250;
constexpr float kRowHeight = 90;
constexpr float kItemGap = 8;

}  // namespace

VipRewardNode::VipRewardNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  build(pf::Size(pf::TableReader::fieldOr(size, "width", 928.0f), pf::TableReader::fieldOr(size, "height", 130.0f)));
}

void VipRewardNode::build(const pf::Size& size) {
  KitAtlas::addPlist(PlistResConfig::PUBLIC_PLIST);  // the items' quality frames
  setContentSize(size);
  auto frame = pf::Scale9Sprite::create(kFrameImage);
  frame->setCapInsets(pf::Rect(20, 20, 1, 1));
  frame->setPreferredSize(size);
  frame->setAnchorPoint(pf::Vec2(0, 0));
  addChild(frame);
  auto gift = CompatDisplay::newSprite(kGiftImage, pf::Vec2(70, size.height / 2));
  gift->setScale(0.8f);
  addChild(gift, 1);
  addChild(CompatDisplay::newSprite(kTitleFrame, pf::Vec2(180, size.height / 2)), 1);

  row_ = pf::ScrollView::create();
  row_->setDirection(pf::ScrollDirection::Horizontal);
  // The row ends 220 points before the right edge, and the button is centred in that space at 110.
  // At the default width of 928 the row is 928 - 250 - 220 = 458 wide.
  row_->setContentSize(pf::Size(size.width - kRowX - 220, kRowHeight));
  row_->setPosition(kRowX, (size.height - kRowHeight) / 2);
  addChild(row_, 1);

  rewardButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, std::string(kClaimTitle));
  // Both states start with the claim title, so a button disabled by a tap keeps it until
  // enableRewardBtn gives the disabled state another one.
  rewardButton_->setTitleForState(kClaimTitle, kDisabledButtonState);
  rewardButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rewardButton_->setPosition(size.width - 110, size.height / 2);
  rewardButton_->setClickedListener([this](VKButton&, bool) { rewardOnClicked(); });
  rewardButton_->setEnabled(false);
  addChild(rewardButton_, 2);
}

// Replaces the whole row; a table that is not an array leaves it empty. itemButtons_ is cleared
// together with the row so that it lists only buttons now shown.
void VipRewardNode::reloadView(const pf::Table& items) {
  row_->removeAllChildren();
  itemButtons_.clear();
  float x = 0;
  const float side = ItemNode::kSize * kItemScale;
  if (items.is_array()) {
    for (const pf::Table& line : items) {
      auto icon = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
      // No chosen default: gold and diamonds show their packaged pictures until the icon downloads.
      icon->resetData(ItemData::create(line));
      icon->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      auto button = ButtonHelper::createScaleButton(icon, 1.06f, pf::Size(ItemNode::kSize, ItemNode::kSize));
      button->setScale(kItemScale);
      button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      button->setPosition(x + side / 2, kRowHeight / 2);
      // The listener does not keep the icon alive; once the icon is gone, a tap does nothing.
      std::weak_ptr<ItemNode> held = icon;
      button->setClickedListener([this, held](VKButton& tapped, bool) {
        auto item = held.lock();
        if (auto target = target_.as<VipRewardTarget>(); target && item) target->onCellClickItem(tapped, *item);
      });
      row_->addChild(button);
      itemButtons_.push_back(button);
      x += side + kItemGap;
    }
  }
  // x includes the gap after the last item, so three items need 3 * (side + 8). A shorter row is
  // widened to the view's width.
  row_->setInnerContainerSize(pf::Size(std::max(x, row_->getContentSize().width), kRowHeight));
}

void VipRewardNode::enableRewardBtn(int level, bool waiting) {
  rewardButton_->setEnabled(waiting);
  // At level 0 or below the titles stay as they are and only the enabled state follows waiting.
  if (level <= 0) return;
  rewardButton_->setTitleForState(waiting ? kClaimTitle : kTomorrowTitle, waiting ? kNormalButtonState : kDisabledButtonState);
}

void VipRewardNode::rewardOnClicked() {
  auto target = target_.as<VipRewardTarget>();
  if (!target) return;
  // Disabled before the target is called, so a second tap cannot send another claim, and a state
  // the target sets during the call is not overwritten.
  rewardButton_->setEnabled(false);
  target->onGetVipDayReward();
}

}  // namespace mj
