/*
 * Plays a game start animation as a timeline of sudden changes to six parts, counted in steps of
 * kStep. The constructor loads the atlases, initLayout builds the parts hidden, and playAnim puts
 * them back to their start state and runs all steps as one tagged action. The callback comes at
 * step 20, one step before the last parts disappear.
 */
#include "ui/views/private/table/PrivateGameStartAnimNode.h"

#include "services/configs/DisplayConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"

namespace mj {

namespace {

constexpr const char* kAtlas = "res/texture/private_table.plist";
constexpr const char* kSmallGlintImage = "#private_table_glint_small.png";
constexpr const char* kLargeGlintImage = "#private_table_glint_large.png";
constexpr const char* kBackingImage = "#private_table_opening_backing.png";
constexpr const char* kTitleImage = "#private_table_opening_title.png";
constexpr float kAboveMiddle = 60;
constexpr unsigned char kHalf = 128;
constexpr unsigned char kFaint = 51;

// The delay counts from the start of the animation, not from the step before, because Spawn starts
// all of them together: at(4) fires 4 * kStep after playAnim. One step can be moved without
// shifting the others.
pf::FiniteTimeActionPtr at(int steps, std::function<void()> change) {
  return pf::Sequence::create({pf::DelayTime::create(PrivateGameStartAnimNode::kStep * static_cast<float>(steps)),
                               pf::CallFunc::create(std::move(change))});
}

}  // namespace

PrivateGameStartAnimNodePtr PrivateGameStartAnimNode::create() {
  auto node = NodeBase::create<PrivateGameStartAnimNode>();
  node->initLayout();
  return node;
}

PrivateGameStartAnimNode::PrivateGameStartAnimNode() {
  // The sprites in initLayout take their frames from these atlases, so they must be loaded before
  // it runs.
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist(kBloomAtlas);
}

// The parts show and hide by the timeline; the node itself always stays shown.
void PrivateGameStartAnimNode::setVisible(bool /*visible*/) { NodeBase::setVisible(true); }

void PrivateGameStartAnimNode::initLayout() {
  const pf::Vec2 centre(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy) + kAboveMiddle);
  shade_ = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, kShadeOpacity));
  shade_->setContentSize(pf::Size(static_cast<float>(displayTable.width), static_cast<float>(displayTable.height)));
  // The shade lies under everything else; the title comes last, over the bloom and the backing.
  addChild(shade_, -1);
  smallGlint_ = CompatDisplay::newSprite(kSmallGlintImage, centre);
  largeGlint_ = CompatDisplay::newSprite(kLargeGlintImage, centre);
  backing_ = CompatDisplay::newSprite(kBackingImage, centre);
  title_ = CompatDisplay::newSprite(kTitleImage, centre);
  bloom_ = CompatDisplay::newSprite("#" + std::string(kBloomName) + "_1.png", centre);
  addChild(largeGlint_, 1);
  addChild(smallGlint_, 2);
  addChild(backing_, 3);
  addChild(bloom_, 4);
  addChild(title_, 5);
  for (const auto& part : {shade_, smallGlint_, largeGlint_, backing_, title_, bloom_}) part->setVisible(false);
}

void PrivateGameStartAnimNode::playAnim(std::function<void()> callback) {
  // A replay drops the old timeline, whose late steps would hide parts of the new one. Its
  // callback is dropped as well if step 20 had not come yet.
  stopActionByTag(kAnimTag);
  const pf::NodePtr shade = shade_, small = smallGlint_, large = largeGlint_, backing = backing_, title = title_,
                    bloom = bloom_;
  for (const auto& part : {shade, title, large, backing, bloom}) part->setVisible(false);
  small->setScale(0.3f);
  small->setVisible(true);
  // A finished play leaves these three at 51, so full strength must be set again; the shade goes
  // back to its own opacity.
  for (const auto& part : {shade, title, backing}) part->setOpacity(part == shade ? kShadeOpacity : 255);

  auto animation = DisplayHelpers::addAnimationCache(kBloomName, "_%d", 1, kBloomFrames, kStep, false);
  auto anim = pf::Spawn::create({
      at(1, [large, small] {
        large->setScale(0.4f);
        large->setVisible(true);
        small->setVisible(false);
      }),
      at(2, [title, large, shade] {
        title->setScale(0.47f);
        title->setOpacity(kHalf);
        title->setVisible(true);
        large->setScale(1);
        shade->setVisible(true);
      }),
      at(3, [title, bloom, animation] {
        title->setScale(0.79f);
        title->setOpacity(255);
        bloom->setVisible(true);
        // Without an animation the bloom just shows a still picture until step 12.
        if (animation) bloom->runAction(pf::Animate::create(animation));
      }),
      at(4, [title] { title->setScale(1); }),
      at(6, [backing] {
        backing->setOpacity(kHalf);
        backing->setVisible(true);
      }),
      at(7, [backing] { backing->setOpacity(255); }),
      at(11, [large] { large->setVisible(false); }),
      at(12, [bloom] { bloom->setVisible(false); }),
      at(19, [title, backing] {
        title->setOpacity(kHalf);
        backing->setOpacity(kHalf);
      }),
      at(20, [title, backing, shade, callback] {
        // The callback runs while title, backing and shade are still faintly visible (51 of 255),
        // so what it starts overlaps with the last step. An empty callback is skipped.
        for (const auto& part : {title, backing, shade}) part->setOpacity(kFaint);
        if (callback) callback();
      }),
      at(21, [title, backing, shade] {
        for (const auto& part : {title, backing, shade}) part->setVisible(false);
      }),
  });
  anim->setTag(kAnimTag);
  runAction(anim);
}

}  // namespace mj
