/*
 * Plays a short animation of a heart cost: a backing, then the amount, then the amount beside a
 * heart, which turns half transparent and vanishes. create() builds the three parts hidden;
 * playAnim() resets them, fills in the texts and runs one tagged sequence over them.
 */
#include "ui/views/private/table/HeartCostAnimNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {

constexpr const char* kAtlas = "res/texture/private_table.plist";
constexpr const char* kBackingImage = "#private_table_cost_backing.png";
constexpr const char* kDigitPrefix = "#private_table_num_";
constexpr const char* kHeartIcon = "res/image/icon/icon_middle_heart.png";
constexpr unsigned char kHalfOpacity = 128;

// Puts the minus sign in front itself, so the amount is passed as a positive cost: 5 becomes "-5"
// before it is turned into digit images.
std::string digits(long long amount) { return formatNumberStr("-" + std::to_string(amount), kDigitPrefix); }

std::shared_ptr<RichLabel> newLine() {
  auto line = RichLabel::create();
  line->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return line;
}

}  // namespace

HeartCostAnimNodePtr HeartCostAnimNode::create() {
  auto node = NodeBase::create<HeartCostAnimNode>();
  node->initLayout();
  return node;
}

// The atlas is added before create() calls initLayout(), which asks for the backing by its frame
// name.
HeartCostAnimNode::HeartCostAnimNode() { KitAtlas::addPlist(kAtlas); }

std::string HeartCostAnimNode::topLineText(long long amount) { return digits(amount); }

std::string HeartCostAnimNode::heartLineText(long long amount) {
  return "<img src='" + std::string(kHeartIcon) + "' scale=1.2 /> " + digits(amount);
}

void HeartCostAnimNode::initLayout() {
  backing_ = CompatDisplay::newSprite(kBackingImage);
  topLine_ = newLine();
  heartLine_ = newLine();
  for (const auto& part : {backing_, topLine_, heartLine_}) {
    part->setScale(kPartScale);
    part->setVisible(false);
  }
  addChild(backing_);
  addChild(topLine_, 1);
  addChild(heartLine_, 1);
}

// Only the parts appear and disappear; the node itself always stays shown.
void HeartCostAnimNode::setVisible(bool /*visible*/) { NodeBase::setVisible(true); }

void HeartCostAnimNode::playAnim(long long amount) {
  // Stops a run still under way, whose remaining callbacks would otherwise hide or dim parts of
  // the new one.
  stopActionByTag(kAnimTag);
  for (const auto& part : {backing_, topLine_, heartLine_}) {
    part->setVisible(false);
    // A finished run leaves the backing and the heart line at half opacity.
    part->setOpacity(255);
  }
  // The cast holds because initLayout() fills both lines from newLine(), which makes a RichLabel.
  std::static_pointer_cast<RichLabel>(topLine_)->setString(topLineText(amount));
  std::static_pointer_cast<RichLabel>(heartLine_)->setString(heartLineText(amount));
  auto step = [] { return pf::DelayTime::create(kStep); };
  // One change per kStep: backing at 1, top line at 2, heart line in its place at 3, half opacity
  // at 4, all hidden at 5.
  auto anim = pf::Sequence::create({
      step(), pf::CallFunc::create([this] { backing_->setVisible(true); }),
      step(), pf::CallFunc::create([this] { topLine_->setVisible(true); }),
      step(), pf::CallFunc::create([this] {
        topLine_->setVisible(false);
        heartLine_->setVisible(true);
      }),
      step(), pf::CallFunc::create([this] {
        heartLine_->setOpacity(kHalfOpacity);
        backing_->setOpacity(kHalfOpacity);
      }),
      step(), pf::CallFunc::create([this] {
        heartLine_->setVisible(false);
        backing_->setVisible(false);
      }),
  });
  // Set before the action runs, so that the next playAnim() can find and stop it.
  anim->setTag(kAnimTag);
  runAction(anim);
}

}  // namespace mj
