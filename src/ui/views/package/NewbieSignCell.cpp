/*
 * Builds one calendar day as a button and changes its look. create stores the row first and then
 * calls initLayout, which builds nothing without one; buildBase makes the inner node, ribbon and
 * label, which the big cell uses too, and initLayout adds the award on top. The owner then calls
 * showGrow or setIsSigned, which change nothing visible until rootNode_ exists. Whether growNode_
 * is set is the state the dialog reads on a tap.
 */
#include "ui/views/package/NewbieSignCell.h"

#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/reward/RewardEffects.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

const pf::Vec2 kRibbonPos(52, -46);  // from the top-left corner, over the plate's corner
constexpr float kRibbonAngle = -45;    // counter-clockwise
constexpr float kStampHeight = 0.45f;
constexpr int kBackgroundZ = 0, kRibbonZ = 1, kItemZ = 2, kGrowZ = 3, kStampZ = 4;

// Colour changes reach every node under the given one.
void cascadeColour(pf::Node& node) {
  node.setCascadeColorEnabled(true);
  for (const auto& child : node.getChildren()) cascadeColour(*child);
}

}  // namespace

const pf::Color3B NewbieSignCell::kSignedColor(188, 188, 188);

NewbieSignCellPtr NewbieSignCell::create(const SignDayDataPtr& data) {
  auto cell = std::make_shared<NewbieSignCell>(pf::Table::object());
  cell->setData(data);
  cell->initLayout(pf::Table::object());
  return cell;
}

// params is not used; the row arrives through setData.
NewbieSignCell::NewbieSignCell(const pf::Table& params) : VKButton(pf::Table{{"isSwallowTouches", false}}) {
  (void)params;
}

// Needs data_ to be set, as the label takes the day's name from it. The inner node is anchored at
// its centre, so scaling it grows the picture about the cell's middle.
pf::NodePtr NewbieSignCell::buildBase(const pf::Size& size, const std::string& background) {
  auto root = pf::Node::create();
  root->setContentSize(size);
  root->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  root->setPosition(size.width / 2, size.height / 2);
  if (!background.empty()) {
    auto picture = pf::Sprite::create("#" + background);
    picture->setPosition(size.width / 2, size.height / 2);
    root->addChild(picture, kBackgroundZ);
  }
  auto ribbon = pf::Sprite::create("#package_xsqd_btn_jb.png");
  // Measured from the top edge so that it fits both sizes: 156 - 46 = 110 here, 174 - 46 = 128 in
  // the big cell.
  ribbon->setPosition(kRibbonPos.x, size.height + kRibbonPos.y);
  root->addChild(ribbon, kRibbonZ);
  dayLabel_ = pf::Label::createWithSystemFont(data_->getName(), "", kDayFontSize, pf::Size(),
                                              pf::TextHAlignment::Center);
  dayLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  dayLabel_->enableOutline(pf::Color4B(120, 20, 20, 255), 2);
  dayLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  dayLabel_->setRotation(kRibbonAngle);
  dayLabel_->setPosition(ribbon->getPosition());
  root->addChild(dayLabel_, kRibbonZ);
  setContentSize(size);
  addChild(root);
  rootNode_ = root;
  setNormalBackground(root);
  setOnBackground(root);
  setOnScale(kPressScale);
  return root;
}

void NewbieSignCell::initLayout(const pf::Table&) {
  if (!data_) return;
  const std::string background = data_->getBgName();
  auto root = buildBase(pf::Size(kWidth, kHeight), background.empty() ? kDefaultBackground : background);
  itemNode_ = std::make_shared<SignItemNode>(pf::Table{{"needCount", true}});
  const ItemDataPtr award = data_->getFirstItemData();
  // The sign-in pictures are downloaded; until then a currency shows its own picture.
  const std::string currency = award ? RewardEffects::currencyIcon(award->getId()) : std::string();
  if (!currency.empty()) itemNode_->setDefaultImage(currency);
  itemNode_->resetData(award, data_->getIconUrl());
  itemNode_->setScale(kItemScale);
  itemNode_->setPosition(kWidth / 2, kHeight / 2);
  root->addChild(itemNode_, kItemZ);
}

// The plist is added before the first frame is looked up by name. If no animation comes back, that
// first frame stays as a still picture.
pf::NodePtr NewbieSignCell::frameAnimation(const char* plist, const char* name, int frames) {
  KitAtlas::addPlist(plist);
  auto sprite = pf::Sprite::create("#" + std::string(name) + "_01.png");
  sprite->setBlendMode(pf::BlendMode::Additive);
  if (const auto animation = DisplayHelpers::addAnimationCache(name, "_%02d", 1, frames, kFrameTime, false)) {
    sprite->runAction(pf::RepeatForever::create(pf::Animate::create(animation)));
  }
  return sprite;
}

pf::NodePtr NewbieSignCell::newAnimation() {
  return frameAnimation("res/anims/anims_xsqd_btn_orange_xz.plist", "anims_xsqd_btn_orange_xz", 11);
}

void NewbieSignCell::showGrow() {
  if (growNode_ || !rootNode_) return;
  const pf::Size size = getContentSize();
  growNode_ = pf::Node::create();
  growNode_->setContentSize(size);
  auto glow = pf::Scale9Sprite::create("#package_xsqd_btn_grow.png");
  glow->setContentSize(size);
  glow->setPosition(size.width / 2, size.height / 2);
  growNode_->addChild(glow);
  auto animation = newAnimation();
  animation->setPosition(size.width / 2, size.height / 2);
  growNode_->addChild(animation, 1);
  rootNode_->addChild(growNode_, kGrowZ);
}

// The reset matters as much as the removal: a null growNode_ lets showGrow build a new glow and
// tells the dialog that no claim is due.
void NewbieSignCell::hideGrow() {
  if (!growNode_) return;
  growNode_->removeFromParent();
  growNode_.reset();
}

void NewbieSignCell::setIsSigned(bool isSigned, bool animated) {
  isSigned_ = isSigned;
  hideGrow();
  // Passing false only takes the glow away; the grey and the stamp of an earlier signing stay.
  if (!isSigned || !rootNode_) return;
  // Walks the tree as it stands now, so the ribbon, label and award take the grey along with the
  // background.
  cascadeColour(*rootNode_);
  if (animated) {
    rootNode_->runAction(pf::TintTo::create(kSignedTime, kSignedColor));
  } else {
    rootNode_->setColor(kSignedColor);
  }
  if (!signedMark_) {
    signedMark_ = pf::Sprite::create(kStampImage);
    signedMark_->setPosition(getContentSize().width / 2, getContentSize().height * kStampHeight);
    // The stamp hangs on the cell and not on rootNode_, so the grey does not reach it.
    addChild(signedMark_, kStampZ);
  }
  if (!animated) return;
  // The start values have to be in place before the actions, which carry only the end: size 1 and
  // full opacity after 0.2 seconds.
  signedMark_->setScale(kStampStartScale);
  signedMark_->setOpacity(0);
  signedMark_->runAction(pf::Spawn::create({pf::ScaleTo::create(kSignedTime, 1), pf::FadeIn::create(kSignedTime)}));
  gAudioMgr().playEffect(kSignSound + kAudioFileSuffix);
}

}  // namespace mj
