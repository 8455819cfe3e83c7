/*
 * Loads a layout, places its tree over a shade and plays its timeline once. initLayout runs after
 * construction because it needs shared_from_this; each step that fails goes through endSoon, which
 * queues endAnim as an action. The end event, the last frame and endSoon all arrive at endAnim,
 * where ended_ lets the first one through.
 */
#include "ui/uikit/LayoutAnimNode.h"

#include "ui/uikit/LayerBase.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

LayoutAnimNode::LayoutAnimNode(std::string layoutFile, std::optional<int> lastFrame)
    : layoutFile_(std::move(layoutFile)), lastFrame_(lastFrame) {
  setContentSize(pf::Director::getInstance().getVisibleSize());
}

void LayoutAnimNode::addBlockLayer(const std::optional<ConfigColor>& color) {
  const ConfigColor c = color.value_or(kAlertBgColor);
  blockLayer_ = LayerBase::create<BlockLayer>();
  blockLayer_->color(c.r, c.g, c.b, static_cast<std::uint8_t>(c.a));
  blockLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  addChild(blockLayer_, 0);
}

void LayoutAnimNode::initLayout() {
  addBlockLayer();
  // A failed load becomes an empty layout, so it takes the same path as a layout without a tree.
  pf::LayoutFile layout = pf::LayoutReader::load(layoutFile_).valueOr({});
  resourceNode_ = layout.root;
  if (!resourceNode_) return endSoon("no node tree");
  addChild(resourceNode_, 1);
  if (!prepareLayout(*resourceNode_)) return endSoon("the node tree lacks what it needs");
  timeline_ = layout.timeline;
  if (!timeline_) return endSoon("no timeline");
  // The end callback usually removes this node while its timeline is still stepping: the
  // timeline's calls reach it only while it lives.
  const std::weak_ptr<pf::Node> self = shared_from_this();
  const auto alive = [self]() -> LayoutAnimNode* {
    const auto node = self.lock();
    return node ? static_cast<LayoutAnimNode*>(node.get()) : nullptr;
  };
  timeline_->setFrameEventCallFunc([alive](const std::string& event, int) {
    LayoutAnimNode* node = alive();
    if (!node) return;
    if (event == kEndEvent) node->endAnim();
    else node->onFrameEvent(event);
  });
  // A timeline whose end event is missing still ends with its last frame.
  timeline_->setLastFrameCallFunc([alive] {
    if (LayoutAnimNode* node = alive()) node->endAnim();
  });
  // timeline_ and its callbacks are set by now, so a subclass can reach the timeline through
  // getTimeline before it plays.
  onTimelineStart();
  resourceNode_->runAction(timeline_);
  // With lastFrame 40 it plays from 0 to 40, with none to the full duration; false means no loop.
  timeline_->gotoFrameAndPlay(0, lastFrame_.value_or(timeline_->getDuration()), false);
}

bool LayoutAnimNode::prepareLayout(pf::Node& root) {
  const pf::Size size = getContentSize();
  root.setPosition(size.width / 2, size.height / 2);
  return true;
}

void LayoutAnimNode::endSoon(const std::string& reason) {
  pf::platformLog(pf::LogLevel::Error, "LayoutAnimNode: " + layoutFile_ + " cannot play (" + reason + "), it ends at once");
  runAction(pf::CallFunc::create([this] { endAnim(); }));
}

// ended_ is set before the callback runs, so a nested call returns at once. Without a callback the
// end is still used up: one set later never runs.
void LayoutAnimNode::endAnim() {
  if (ended_) return;
  ended_ = true;
  if (!endCallback_) return;
  const auto keep = shared_from_this();  // the callback usually removes the animation
  const auto callback = std::move(endCallback_);
  callback();
}

}  // namespace mj
