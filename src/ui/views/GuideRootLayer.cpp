/*
 * Shows tutorial steps and the gift-pack guide over a screen, one guide layer at a time. A caller
 * asks checkGuideProgress whether a step may run and then calls executeGuideStep, which does not
 * repeat that check. It takes the old layer away and hands the step to a presenter, which works
 * out the lit hole from the control's geometry and lets showStep build the layer and its bubble.
 * guideLayer_ is shared by the steps and the gift-pack guide, so whatever sets it must have
 * removed the previous layer first.
 */
#include "ui/views/GuideRootLayer.h"

#include "services/ManagerRegistry.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/VKButton.h"
#include "services/utils/Log.h"
#include "ui/views/guide/GuideLayer.h"
#include "ui/views/guide/GuideNode.h"
#include "ui/views/guide/PackageGuideLayer.h"
#include "ui/views/guide/PackageGuideNode.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

pf::Size screen() { return pf::Director::getInstance().getVisibleSize(); }

// The size of a bubble's frame from its configuration row. Without such a row it is zero, and the
// bubble is then placed as if it had no extent.
pf::Size frameOf(int row) {
  const pf::Table step = gMgr().getGuideManager()->getConfigGuideStepById(row);
  return step.is_object() ? pf::Size(step.value("frameWidth", 0.0f), step.value("frameHeight", 0.0f)) : pf::Size();
}

}  // namespace

GuideRootLayer::GuideRootLayer(const pf::Table& params) : LayerBase(params) {}

// Null means this layer can't present the step, which both checkGuideProgress and executeGuideStep
// rely on. A subclass must static_cast its own methods to Presenter.
GuideRootLayer::Presenter GuideRootLayer::presenterFor(int stepId) const {
  switch (stepId) {
    case 1: return &GuideRootLayer::executeGuideStep_1;
    case 2: return &GuideRootLayer::executeGuideStep_2;
    case 3: return &GuideRootLayer::executeGuideStep_3;
    case 4: return &GuideRootLayer::executeGuideStep_4;
    case 5: return &GuideRootLayer::executeGuideStep_5;
    case 6: return &GuideRootLayer::executeGuideStep_6;
    default: return nullptr;
  }
}

bool GuideRootLayer::checkGuideProgress(int line, int stepId) {
  if (!gMgr().getLoginManager()->getIsLogin()) return false;
  auto guide = gMgr().getGuideManager();
  // Being logged out or asking for a step off the line is refused silently; the refusals below
  // leave a log line.
  if (!guide->isValidCurGuideStep(line, stepId)) return false;
  if (!guide->isOpen() || guide->isMainlineGuideFinish()) {
    print_app("GuideRootLayer: the mainline guide is off or finished");
    return false;
  }
  if (!presenterFor(stepId)) {
    print_app("GuideRootLayer: no operation executeGuideStep_%d", stepId);
    return false;
  }
  return true;
}

void GuideRootLayer::executeGuideStep(int stepId, const GuideStepParams& params) {
  print_app("GuideRootLayer:executeGuideStep %d", stepId);
  // Only the last id is compared: after steps 3 and 4, step 3 would run again.
  if (stepId == executeingGuideId_) return;
  // Stored before the presenter and the node are looked at, so a step without either still counts
  // as started and still clears the old layer.
  executeingGuideId_ = stepId;
  removeGuideLayer();
  print_app("executeGuideStep_%d", stepId);
  const Presenter presenter = presenterFor(stepId);
  if (!presenter || !params.node) return;
  (this->*presenter)(stepId, params);
  // Reported only when a presenter has run; its return value plays no part.
  if (STManager* st = gVKSTMgr()) st->stLEGuideShowed(stepId);
}

// No answer from the manager counts as not done.
bool GuideRootLayer::checkGuideSetpIsDone(int stepId) { return gMgr().getGuideManager()->isDoneGuideStep(stepId).value_or(false); }

void GuideRootLayer::setGuideStepIsDone(int line, int stepId, bool done) {
  gMgr().getGuideManager()->saveGuideStepState(line, stepId, done);
}

void GuideRootLayer::removeGuideLayer() {
  print_app("GuideRootLayer:removeGuideLayer");
  if (!guideLayer_) return;
  // The local keeps the layer alive while it is detached, and the member is already empty, so a
  // removeGuideLayer called during the detaching finds nothing to do.
  auto layer = std::move(guideLayer_);
  guideLayer_ = nullptr;
  layer->removeFromParent();
}

// Replaces what was collected earlier for the same id.
void GuideRootLayer::collectGuideNodeData(int guideId, std::vector<GuideNodeEntry> entries) {
  guideNodeData_[guideId] = std::move(entries);
}

// The pointer leads into the map. Entries are never erased, so it holds as long as this layer, but
// a new collectGuideNodeData for the id changes what it points to.
const std::vector<GuideNodeEntry>* GuideRootLayer::getGuideNodeDataById(int guideId) const {
  auto found = guideNodeData_.find(guideId);
  return found == guideNodeData_.end() ? nullptr : &found->second;
}

void GuideRootLayer::addGuideNodes() {
  // Null when no guide shows or when the current layer doesn't lift nodes; both cases end here.
  // The alert below comes only after nodes were handed over.
  auto* layer = dynamic_cast<GuideNodesLayer*>(guideLayer_.get());
  if (!layer) return;
  const std::vector<GuideNodeEntry>* entries = getGuideNodeDataById(layer->getGuideId());
  if (!entries) return;
  layer->addGuideNodes(*entries);
  layer->showGuideAlert();
}

bool GuideRootLayer::checkPackageStorage(const PackageGuideParams& params) {
  if (!gMgr().getLoginManager()->getIsLogin()) return false;
  removeGuideLayer();
  executePackageGuide(params);
  return true;
}

// Overwrites guideLayer_ without removing what was there, which is why checkPackageStorage does so
// first. It needs the layer to be owned by a shared_ptr already, because of shared_from_this.
bool GuideRootLayer::executePackageGuide(const PackageGuideParams& params) {
  auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  auto layer = LayerBase::create<PackageGuideLayer>(params);
  layer->setTarget(self);
  auto bubble = std::make_shared<PackageGuideNode>(params);
  bubble->setTarget(self);
  bubble->setPosition(screen().width * 0.22f, screen().height * 0.39f);
  layer->addChild(bubble, 1);
  // Known as the guide layer before it enters, so that an empty storage box can take it away.
  guideLayer_ = layer;
  addChild(layer, kGuideLayerZ);
  return true;
}

// The glow is stretched to the background's size around the 1 × 1 inset at (141, 58) and centred
// on it. One pulse takes a second: half up to 1.03, half back to 1. Each call adds another glow.
pf::NodePtr GuideRootLayer::showGrowAnim(const pf::NodePtr& background) {
  if (!background) return nullptr;
  const pf::Size size = background->getContentSize();
  auto glow = CompatDisplay::newScale9Sprite("res/image/guide/guide_zy_btn_ksks_grow_02.png",
                                             pf::Vec2(size.width / 2, size.height / 2), size, pf::Rect(141, 58, 1, 1));
  glow->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  background->addChild(glow, kGuideLayerZ);
  glow->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::ScaleTo::create(0.5f, 1.03f), pf::ScaleTo::create(0.5f, 1)})));
  return glow;
}

// Expects guideLayer_ to be cleared already, as executeGuideStep does. The bubble is a child of
// the guide layer, so removing the layer takes it along.
void GuideRootLayer::showStep(const pf::Vec2& pos, const pf::Size& rect, int row, const pf::Vec2& bubbleCentre,
                              std::function<void()> callBack, std::optional<pf::Vec2> pos2,
                              std::optional<pf::Size> rect2) {
  auto layer = LayerBase::create<GuideLayer>(GuideLayer::Params{pos, rect, pos2, rect2});
  addChild(layer, kGuideLayerZ);
  guideLayer_ = layer;
  auto bubble = std::make_shared<GuideNode>(row, std::move(callBack));
  bubble->setPosition(bubbleCentre);
  layer->addChild(bubble, 1);
}

// On a 1280 × 720 screen this is (281.6, 331.2).
pf::Vec2 GuideRootLayer::bubbleCentreOfBag() { return pf::Vec2(screen().width * 0.22f, screen().height * 0.46f); }

bool GuideRootLayer::executeGuideStep_1(int, const GuideStepParams& params) {
  const pf::Node& node = *params.node;
  // A node without a width can't give its own rectangle, so a fixed 354 × 370 hole is laid around
  // its position, 177 to each side, and configuration row 1 is used instead of 0.
  const bool laidOut = node.getContentSize().width > 0;
  const pf::Size hole = laidOut ? node.getContentSize() : pf::Size(354, 370);
  const pf::Vec2 p = node.getPosition();
  const pf::Vec2 corner = laidOut ? node.convertToWorldSpace(pf::Vec2()) : pf::Vec2(p.x - 177, p.y - 140);
  const int row = laidOut ? 0 : 1;
  // The bubble's right edge comes 15 right of the corner and its bottom edge 15 below it. With the
  // corner at (600, 300) and a 400 × 200 frame the centre is (415, 385).
  const pf::Size frame = frameOf(row);
  // The bubble hangs below and left of the hole's lower-left corner.
  showStep(corner, hole, row, pf::Vec2(corner.x + 15 - frame.width / 2, corner.y - 15 + frame.height / 2));
  return true;
}

// The glow is added only to a VKButton. The node's position is the upper right corner of the 250 ×
// 82 hole: (1270, 90) gives the corner (1020, 8). The bubble's right edge lies 150 right of that
// corner and its top edge 320 above it.
bool GuideRootLayer::executeGuideStep_2(int, const GuideStepParams& params) {
  if (auto* button = dynamic_cast<VKButton*>(params.node.get())) showGrowAnim(button->getNormalBackground());
  const pf::Vec2 p = params.node->getPosition();
  const pf::Vec2 corner(p.x - 250, p.y - 82);
  const pf::Size frame = frameOf(2);
  showStep(corner, pf::Size(250, 82), 2, pf::Vec2(corner.x + 150 - frame.width / 2, corner.y + 320 - frame.height / 2));
  return true;
}

// The one step here that passes the caller's callBack to its bubble.
bool GuideRootLayer::executeGuideStep_3(int, const GuideStepParams& params) {
  const pf::Vec2 q = params.node->convertToWorldSpace(params.node->getPosition());
  showStep(pf::Vec2(q.x - 56, q.y - 54), pf::Size(102, 102), 3, bubbleCentreOfBag(), params.callBack);
  return true;
}

bool GuideRootLayer::executeGuideStep_4(int, const GuideStepParams& params) {
  const pf::Node& node = *params.node;
  const pf::Vec2 p = node.getPosition();
  const pf::Size s = node.getContentSize();
  const float dx = node.getAnchorPoint().x - 0.5f;
  const float dy = node.getAnchorPoint().y - 0.5f;
  // With the anchor at or right of the middle, the 392 wide hole is centred on the node: position
  // 1200, anchor 1 and width 420 give the centre 990 and x = 794. With an anchor further left it
  // starts 19 right of the position.
  const float x = dx >= 0 ? p.x - s.width * dx - 196 : p.x + 19;
  showStep(pf::Vec2(x, p.y - s.height * dy - 146.5f), pf::Size(392, 265), 4, bubbleCentreOfBag());
  return true;
}

bool GuideRootLayer::executeGuideStep_5(int, const GuideStepParams& params) {
  const pf::Node& node = *params.node;
  // A position is in the parent's coordinates, so the parent converts it; a node without a parent
  // is taken as it stands.
  const pf::Vec2 q = node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
  showStep(pf::Vec2(q.x - 51, q.y - 54), pf::Size(102, 102), 5, bubbleCentreOfBag());
  return true;
}

bool GuideRootLayer::executeGuideStep_6(int, const GuideStepParams& params) {
  pf::Node& node = *params.node;
  const pf::Size s = node.getContentSize();
  const float dx = node.getAnchorPoint().x - 0.5f;
  const float dy = node.getAnchorPoint().y - 0.5f;
  // Moves the screen's own node, and does so before its position is read, so the hole follows.
  // Nothing here moves it back.
  if (dx >= 0) node.setPositionX(screen().width / 2 + 400);
  const pf::Vec2 p = node.getPosition();
  const float x = dx >= 0 ? p.x - s.width * dx - 196 : p.x + 12;
  // Centres the hole 16 below the node's middle. With the middle at 360 and a height of 500, y is
  // 129 and the 430 high hole ends at 559.
  const float y = p.y - s.height * dy - (s.height - 70) / 2 - 16;
  // The second rectangle (196 × 90) centred at (x, y − height / 2 + 192) covers one of its buttons.
  showStep(pf::Vec2(x, y), pf::Size(392, s.height - 70), 6, bubbleCentreOfBag(), {},
           pf::Vec2(x - 98, y - s.height / 2 + 192 - 45), pf::Size(196, 90));
  return true;
}

}  // namespace mj
