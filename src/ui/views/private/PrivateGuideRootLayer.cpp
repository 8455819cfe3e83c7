/*
 * Walks the player through the private hall, one lifted element and one tip bubble at a time.
 * guideStartOnClicked runs step 1; each press of the bubble's button comes back through
 * guideLayerOnClicked, which takes the layer down and runs the next step whose element exists.
 * Step ids start at 1 and index kSteps as id - 1, while the begin and end calls to STManager use
 * id + 1, with 1 ended by the start button. The run ends in finish, after the final step or when
 * no later step has an element.
 */
#include "ui/views/private/PrivateGuideRootLayer.h"

#include <array>

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/st/STManager.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

struct StepSetUp {
  const char* element;
  const char* tipDir;  // "" for no arrow
  const char* btnText;
  int btnColor;
};

// The order must match the list in elementOfStep, as both are indexed by step id - 1.
constexpr std::array<StepSetUp, 4> kSteps{{
    {"RoomSpriteNode", "", "下一步", kNewGreenButton},
    {"PrivateHallNameNode", "top", "下一步", kNewGreenButton},
    {"PrivateInviteNode", "right", "下一步", kNewGreenButton},
    {"SearchSpriteNode", "", "结束引导", kNewYellowButton},
}};

constexpr float kBubbleWidth = 548;
constexpr float kBubbleHeight = 334;
constexpr float kGap = 30;

// The bubble's centre beside the element's screen box: below it for an arrow on the top edge,
// left of it for an arrow on the right edge, else right of it (left when there is no room).
pf::Vec2 bubbleCentreBeside(const pf::Node& element, const std::string& tipDir) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  const pf::Size size = element.getContentSize();
  const pf::Vec2 low = element.convertToWorldSpace(pf::Vec2());
  const pf::Vec2 high = element.convertToWorldSpace(pf::Vec2(size.width, size.height));
  const float midY = (low.y + high.y) / 2;
  // With low.y at 500 the bubble's centre lies at 500 - 30 - 167 = 303, which leaves the gap of 30
  // between box and bubble.
  if (tipDir == "top") return pf::Vec2((low.x + high.x) / 2, low.y - kGap - kBubbleHeight / 2);
  if (tipDir == "right") return pf::Vec2(low.x - kGap - kBubbleWidth / 2, midY);
  const float half = kBubbleWidth / 2;
  // On a screen 1280 wide with high.x at 400 the bubble would end at 978, so it fits and its
  // centre is at 704.
  if (high.x + kGap + kBubbleWidth <= screen.width) return pf::Vec2(high.x + kGap + half, midY);
  if (low.x - kGap - kBubbleWidth >= 0) return pf::Vec2(low.x - kGap - half, midY);
  // Neither side holds the whole bubble: it stays on screen on the roomier side, over the element's edge.
  return pf::Vec2(screen.width - high.x >= low.x ? screen.width - half : half, midY);
}

}  // namespace

PrivateGuideRootLayer::PrivateGuideRootLayer(const pf::NodePtr& hall) : hall_(hall) {}

bool PrivateGuideRootLayer::isPrivateGuideDone() const { return gMgr().getGuideManager()->isPrivateGuideDone(); }

pf::NodePtr PrivateGuideRootLayer::elementOfStep(int stepId) const {
  if (stepId < 1 || stepId > static_cast<int>(kSteps.size())) return nullptr;
  // Once elements were handed over they alone decide: a null entry means the step has no element,
  // and the hall's children are not searched.
  if (elements_) {
    const pf::NodePtr byStep[] = {elements_->roomSprite, elements_->nameLabel, elements_->inviteNode,
                                  elements_->searchNode};
    return byStep[stepId - 1];
  }
  return hall_ ? hall_->getChildByName(kSteps[stepId - 1].element) : nullptr;
}

void PrivateGuideRootLayer::guideStartOnClicked() {
  executeGuideStep(1);
  if (STManager* st = gVKSTMgr()) {
    st->stSinglePrivateGuideEnd(1);
    st->stSinglePrivateGuideBegin(2);
  }
}

bool PrivateGuideRootLayer::executeGuideStep(int stepId) {
  // A repeated call for the running step succeeds without a second bubble or a second report.
  if (stepId == getExecuteingGuideId()) return true;
  const pf::NodePtr element = elementOfStep(stepId);
  if (!element) return false;
  const StepSetUp& step = kSteps[stepId - 1];
  const pf::Vec2 tip = bubbleCentreBeside(*element, step.tipDir);
  pf::Table setUp{{"guideId", stepId}, {"tipPosX", tip.x}, {"tipPosY", tip.y}, {"btnText", step.btnText},
                  {"btnColor", step.btnColor}};
  if (*step.tipDir) setUp["tipDir"] = step.tipDir;
  showGuideLayer(stepId, setUp);
  // The element goes back to the parent it stands in, the hall or one of its parts.
  pf::Node* parent = element->getParent();
  collectGuideNodeData(stepId, {GuideNodeEntry{element, parent ? parent->shared_from_this() : hall_}});
  addGuideNodes();
  if (STManager* st = gVKSTMgr()) st->stLEGuideShowed(stepId);
  return true;
}

void PrivateGuideRootLayer::showGuideLayer(int stepId, const pf::Table& setUp) {
  // One bubble at a time: the old layer must be removed before the next step can show its own.
  if (getGuideLayer()) return;
  auto layer = LayerBase::create<PrivateGuideLayer>(setUp);
  layer->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  setExecuteingGuideId(stepId);
  addChild(layer, kGuideLayerZ);
  setGuideLayer(layer);
}

void PrivateGuideRootLayer::removeGuideLayer() {
  if (auto* layer = dynamic_cast<PrivateGuideLayer*>(getGuideLayer().get())) layer->removeGuideNodes();
  GuideRootLayer::removeGuideLayer();
}

void PrivateGuideRootLayer::guideLayerOnClicked(PrivateGuideLayer& layer, VKButton&) {
  // Read first, because removeGuideLayer may destroy the layer.
  const int stepId = layer.getGuideId();
  GuideManager& guides = *gMgr().getGuideManager();
  if (STManager* st = gVKSTMgr()) st->stSinglePrivateGuideEnd(stepId + 1);
  removeGuideLayer();
  if (guides.isPrivateFinalStep(stepId)) return finish();
  const int rows = static_cast<int>(guides.getPrivateGuideConfig().size());
  // Without an invite panel, step 2 passes over 3 and goes on with 4, which is reported as begun
  // under 5.
  for (int next = stepId + 1; next <= rows; ++next) {
    if (!elementOfStep(next)) continue;
    if (STManager* st = gVKSTMgr()) st->stSinglePrivateGuideBegin(next + 1);
    executeGuideStep(next);
    return;
  }
  finish();
}

void PrivateGuideRootLayer::finish() {
  gMgr().getGuideManager()->setPrivateGuideDone();
  if (onFinished_) onFinished_();
}

}  // namespace mj
