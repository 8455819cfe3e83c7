/*
 * Shows a guide bubble over a fully dark screen and can lift controls of that screen above the
 * mask. The base layer is given no hole, so its mask lets no touch through; buildBubble then adds
 * the text, the button and its glow. addGuideNodes moves controls from their parents into this
 * layer and records how they stood, and removeGuideNodes puts them back from that record. Leaving
 * the scene also calls removeGuideNodes, so the screen gets its controls back. A tap on the button
 * goes to the target.
 */
#include "ui/views/guide/PrivateGuideLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/guide/GuideManager.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/RichLabel.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/ui/Widget.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kBubbleImage = "res/image/guide/zy_bg5.png";
constexpr const char* kGlowImage = "guide/zy_btn_ksks_grow.png";
constexpr const char* kArrowDown = "guide/zy_frame_xia.png";
constexpr const char* kArrowRight = "guide/zy_frame_you.png";

// The enabled state of a control; none for a node that takes no taps of its own.
std::optional<bool> enabledOf(pf::Node& node) {
  if (auto* button = dynamic_cast<VKButton*>(&node)) return button->getEnabled();
  if (auto* widget = dynamic_cast<pf::Widget*>(&node)) return widget->isEnabled();
  return std::nullopt;
}

void setEnabledOf(pf::Node& node, bool enabled) {
  if (auto* button = dynamic_cast<VKButton*>(&node)) button->setEnabled(enabled);
  if (auto* widget = dynamic_cast<pf::Widget*>(&node)) widget->setEnabled(enabled);
}

}  // namespace

PrivateGuideLayer::PrivateGuideLayer(const pf::Table& params) : GuideLayer(GuideLayer::Params{}) {
  // Must be set before buildBubble, which looks up the step's text by it. The tip direction is not
  // needed until addArrow.
  guideId_ = pf::TableReader::fieldOr<>(params, "guideId", 1);
  tipDir_ = pf::TableReader::fieldOr<>(params, "tipDir", std::string());
  buildBubble(params);
}

void PrivateGuideLayer::buildBubble(const pf::Table& params) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  const float width = pf::TableReader::fieldOr<>(params, "width", 548.0f);
  const float height = pf::TableReader::fieldOr<>(params, "height", 334.0f);
  guideAlert_ = std::make_shared<pf::Node>();
  guideAlert_->setContentSize(pf::Size(width, height));
  guideAlert_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  guideAlert_->setPosition(pf::TableReader::fieldOr<>(params, "tipPosX", screen.width / 2),
                           pf::TableReader::fieldOr<>(params, "tipPosY", screen.height / 2));
  addChild(guideAlert_, kBubbleZ);
  // The bubble's parts are placed around this point, (274, 167) at the default 548 × 334.
  const pf::Vec2 centre(width / 2, height / 2);
  guideAlert_->addChild(CompatDisplay::newScale9Sprite(kBubbleImage, centre, pf::Size(width, height), pf::Rect(50, 167, 1, 1)));

  const pf::Table step = gMgr().getGuideManager()->getPrivateGuideStepById(guideId_);
  content_ = RichLabel::create(pf::Table{{"fontSize", 24}, {"maxWidth", 400}, {"valign", 1}, {"fontColor", "#ffffff"}});
  // An unknown step leaves the text empty, but the bubble and its button still appear, so the
  // guide can be clicked on.
  content_->setString(step.is_object() ? step.value("content", std::string()) : std::string());
  content_->setAnchorPoint(pf::Vec2(0, 0));  // the text rises from the bubble's middle line
  // At the default size the text starts at x = 274 - 548 / 3, about 91, and y = 167.
  content_->setPosition(centre + pf::Vec2(-width / 3, 0));
  guideAlert_->addChild(content_, 1);

  button_ = ButtonHelper::createButtonWithType(
      pf::TableReader::fieldOr<>(params, "btnColor", static_cast<int>(kNewYellowButton)),
      pf::TableReader::fieldOr<>(params, "btnText", std::string("下一步")));
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(centre + pf::Vec2(0, -height / 4));
  button_->setClickedListener([this](VKButton& button, bool) {
    auto keep = shared_from_this();  // the target removes this layer
    if (auto target = target_.as<PrivateGuideLayerTarget>()) target->guideLayerOnClicked(*this, button);
  });
  guideAlert_->addChild(button_, 2);
  const pf::Size buttonSize = button_->getContentSize();
  // The glow is larger than the button and lies below it, so only a rim shows: a button of 200 ×
  // 70 gets a glow of 220 × 95.
  auto glow = CompatDisplay::newScale9Sprite(kGlowImage, button_->getPosition(),
                                             pf::Size(buttonSize.width + 20, buttonSize.height + 25));
  glow->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  glow->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::ScaleTo::create(0.5f, 1.03f), pf::ScaleTo::create(0.5f, 1)})));
  guideAlert_->addChild(glow, 1);
}

void PrivateGuideLayer::addGuideNodes(const std::vector<GuideNodeEntry>& entries) {
  for (const GuideNodeEntry& entry : entries) {
    // A node that no longer hangs under the named parent is skipped, since putting it back there
    // later would be wrong. This also skips a repeated entry, whose node already has this layer as
    // its parent.
    if (!entry.node || !entry.parent || entry.node->getParent() != entry.parent.get()) continue;
    pf::Node& node = *entry.node;
    // Recorded before the lift, which changes all of these values.
    Lifted lifted{entry, node.getPosition(), node.getLocalZOrder(), node.getOrderOfArrival(), enabledOf(node)};
    // The position is relative to the old parent, so it goes through screen coordinates into this
    // layer's own; the control then stays at the same spot on the screen.
    const pf::Vec2 onScreen = entry.parent->convertToWorldSpace(node.getPosition());
    node.removeFromParent(false);
    node.setPosition(convertToNodeSpace(onScreen));
    addChild(entry.node, kLiftedZ);
    // Lifted controls are for show and take no taps. One that was disabled before is recorded as
    // false and so stays disabled after its return.
    if (lifted.enabled) setEnabledOf(node, false);
    guideNodes_.push_back(std::move(lifted));
  }
  // One block layer and one arrow serve all calls; a later call only adds its controls.
  if (!blockNode_) {
    blockNode_ = LayerBase::create<BlockLayer>();
    addChild(blockNode_, kBlockZ);
  }
  addArrow();
}

void PrivateGuideLayer::addArrow() {
  if (arrow_) return;
  const pf::Size size = guideAlert_->getContentSize();
  const pf::Vec2 centre(size.width / 2, size.height / 2);
  if (tipDir_ == "top") {
    // At the default height the arrow is 334 / 3 + 32, about 143, above the centre, near the
    // bubble's upper edge.
    arrow_ = CompatDisplay::newSprite(kArrowDown, centre + pf::Vec2(0, size.height / 3 + 32));
    arrow_->setScaleY(-1);  // the downward arrow turned to point up
  } else if (tipDir_ == "right") {
    arrow_ = CompatDisplay::newSprite(kArrowRight, centre + pf::Vec2(size.width / 2 - 16, 0));
  } else {
    // Any other direction, including none, leaves arrow_ null and the bubble without an arrow.
    return;
  }
  arrow_->setOpacity(0);
  arrow_->runAction(pf::FadeIn::create(1));
  guideAlert_->addChild(arrow_, 3);
}

void PrivateGuideLayer::removeGuideNodes() {
  // The list is emptied before the loop, so a second call, such as the one on exit after an
  // earlier removal, finds nothing to put back. The clear is there because a moved-from vector has
  // no guaranteed content.
  auto lifted = std::move(guideNodes_);
  guideNodes_.clear();
  for (Lifted& item : lifted) {
    const pf::NodePtr& node = item.entry.node;
    if (node->getParent() == this) node->removeFromParent(false);
    if (node->getParent()) continue;  // taken elsewhere meanwhile
    node->setPosition(item.position);
    item.entry.parent->addChild(node, item.zOrder);
    // The arrival order decides between siblings of equal z-order. Adding the child assigns a new
    // one, so the old value has to be set afterwards, or the control would change places with its
    // neighbours.
    node->setOrderOfArrival(item.arrival);
    if (item.enabled) setEnabledOf(*node, *item.enabled);
  }
}

void PrivateGuideLayer::onExitTransitionDidStart() {
  // Done before the base class handles the exit, so that the controls are already back with their
  // parents.
  removeGuideNodes();
  GuideLayer::onExitTransitionDidStart();
}

}  // namespace mj
