/*
 * Keeps a tree of drawable nodes and carries lifecycle, transform, colour and change information
 * through it. Parents hold their children by shared pointer, and entering, exiting and cleanup
 * walk down from a node while world transforms and displayed colours are worked out by climbing
 * the parent pointers. Sorting and local matrices are lazy: setters only raise a dirty flag, and
 * the next reader does the work. Setters that affect drawing also mark the path to the root, and
 * the drawing walk uses and clears those marks to pass over unchanged subtrees. Actions, timers
 * and listeners live in the Director's services, keyed by node address, so a node must withdraw
 * from them before it dies.
 */
#include "platform/engine/Node.h"

#include <algorithm>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/NodeComponent.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"

namespace pf {
namespace {

// One counter serves all nodes, so a later number means a later arrival under whichever parent;
// the first number given is 1.
std::uint64_t nextArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

Scheduler& scheduler() { return Director::getInstance().getScheduler(); }
ActionManager& actions() { return Director::getInstance().getActionManager(); }
EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }

// Runs fn on a snapshot of the children, so callbacks may change the list.
template <typename Fn>
void forEachChild(const std::vector<NodePtr>& children, Fn&& fn) {
  // The copy holds references too, so a child removed by an earlier callback stays alive and still
  // gets its own call.
  const std::vector<NodePtr> snapshot = children;
  for (const NodePtr& child : snapshot) fn(*child);
}

}  // namespace

NodePtr Node::create() { return std::make_shared<Node>(); }

Node::Node() : orderOfArrival_(nextArrival()) {}

Node::~Node() {
  // Whatever still refers to this node by address lets go of it now.
  actions().removeAllActionsFromTarget(this);
  scheduler().unscheduleAllForTarget(this);
  dispatcher().removeEventListenersForTarget(this);
  NodeComponent::releaseAll(*this);
  // Children can outlive this node when someone else holds them; without this their back pointer
  // would dangle.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
}

// --- tree ---

void Node::addChild(const NodePtr& child, int localZOrder, int tag) {
  if (!child) {
    platformLog(LogLevel::Error, "Node::addChild: no child");
    return;
  }
  // With kInvalidTag the child keeps the tag it had before.
  if (tag != kInvalidTag) child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(const NodePtr& child, int localZOrder, const std::string& name) {
  if (!child) {
    platformLog(LogLevel::Error, "Node::addChild: no child");
    return;
  }
  child->name_ = name;
  insertChild(child, localZOrder);
}

// Shared end of both addChild forms. A refused child is only logged, but the tag or name its
// caller set beforehand stays on it.
void Node::insertChild(const NodePtr& child, int localZOrder) {
  if (child->parent_ || child.get() == this) {
    platformLog(LogLevel::Error, "Node::addChild: the child already has a parent");
    return;
  }
  // Climbs from this node to the root: adding an ancestor here would close a loop, and the walks
  // that follow parent pointers would not end.
  for (const Node* up = this; up; up = up->parent_) {
    if (up == child.get()) {
      platformLog(LogLevel::Error, "Node::addChild: a node cannot be its own descendant");
      return;
    }
  }
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  // A fresh number on each add puts the child above siblings of equal z-order, even if it was
  // created before them.
  child->orderOfArrival_ = nextArrival();
  children_.push_back(child);
  childrenDirty_ = true;
  markChanged();
  // A child joining a running parent enters at once. If the parent's transition is still under
  // way, the child hears of its end later, through the parent's onEnterTransitionDidFinish.
  if (running_) {
    child->onEnter();
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

void Node::removeChild(const NodePtr& child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

// Exit and cleanup callbacks run while the child is still linked, so they can reach its parent and
// scene. Without cleanup, the child's actions and timers are only paused by onExit and resume when
// it enters again.
void Node::detachChild(const NodePtr& child, bool cleanup) {
  const NodePtr keep = child;  // the child outlives its own exit callbacks
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // Callbacks may already have moved the child elsewhere.
  if (child->parent_ != this) return;
  child->parent_ = nullptr;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  // The parent is marked because it lost content, and the child separately because its link
  // upwards is already cut.
  markChanged();
  child->markChanged();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (NodePtr child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (NodePtr child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  const std::vector<NodePtr> snapshot = children_;
  for (const NodePtr& child : snapshot) {
    // An earlier child's callback may have removed or moved this one, so its parent is checked
    // again.
    if (child->parent_ == this) detachChild(child, cleanup);
  }
}

void Node::removeFromParent(bool cleanup) {
  if (!parent_) return;
  // The parent may hold the last other reference. The temporary pointer keeps this node alive
  // during the call, but it may be gone right afterwards.
  parent_->removeChild(shared_from_this(), cleanup);
}

// With duplicate tags the first in the list's present order wins, and a pending sort can change
// that order.
NodePtr Node::getChildByTag(int tag) const {
  for (const NodePtr& child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

NodePtr Node::getChildByName(const std::string& name) const {
  for (const NodePtr& child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// Sorts only when an add or an order change raised the flag. Children with (z, arrival) of (0, 5),
// (-1, 9) and (0, 3) end up as (-1, 9), (0, 3), (0, 5).
void Node::sortChildren() const {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const NodePtr& a, const NodePtr& b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenDirty_ = false;
}

// Returns the live list, so a caller that adds or removes children while looping must copy it
// first.
const std::vector<NodePtr>& Node::getChildren() const {
  sortChildren();
  return children_;
}

Scene* Node::getScene() {
  Node* root = this;
  while (root->parent_) root = root->parent_;
  // Gives null when the topmost ancestor is not a Scene, as in a detached subtree.
  return dynamic_cast<Scene*>(root);
}

void Node::setLocalZOrder(int z) {
  if (z == localZOrder_) return;
  localZOrder_ = z;
  // A real change of z-order also renews the arrival, placing the node above siblings already at
  // the new value.
  orderOfArrival_ = nextArrival();
  if (parent_) parent_->childrenDirty_ = true;
  if (parent_) parent_->markChanged();
}

void Node::setOrderOfArrival(std::uint64_t order) {
  if (order == orderOfArrival_) return;
  orderOfArrival_ = order;
  if (parent_) parent_->childrenDirty_ = true;
  if (parent_) parent_->markChanged();
}

// --- geometry ---

void Node::setPosition(const Vec2& position) {
  if (position == position_) return;
  position_ = position;
  transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchor == anchorPoint_) return;
  anchorPoint_ = anchor;
  transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  transformChanged();
}

void Node::setScale(float scale) {
  if (scale == scaleX_ && scale == scaleY_) return;
  scaleX_ = scaleY_ = scale;
  transformChanged();
}

void Node::setScaleX(float sx) {
  if (sx == scaleX_) return;
  scaleX_ = sx;
  transformChanged();
}

void Node::setScaleY(float sy) {
  if (sy == scaleY_) return;
  scaleY_ = sy;
  transformChanged();
}

void Node::setRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  transformChanged();
}

// Only this node's local matrix goes stale. Descendants need no flag because their world matrices
// are multiplied afresh on each request.
void Node::transformChanged() {
  transformDirty_ = true;
  markChanged();
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  markChanged();
}

// Factors apply from right to left: anchor shift, scale, rotation, position. With size 100 x 50,
// anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the corner (0, 0) goes to (-50,
// -25), then (-100, -50), then (100, 50).
Mat Node::nodeToParentTransform() const {
  if (transformDirty_) {
    const Vec2 anchor = getAnchorPointInPoints();
    localTransform_ = Mat::translation(position_.x, position_.y) * Mat::rotation(rotation_) *
                      Mat::scale(scaleX_, scaleY_) * Mat::translation(-anchor.x, -anchor.y);
    transformDirty_ = false;
  }
  return localTransform_;
}

Mat Node::nodeToWorldTransform() const {
  Mat world = nodeToParentTransform();
  // Each ancestor multiplies on the left, so the node's own transform applies first and the root's
  // last.
  for (const Node* up = parent_; up; up = up->parent_) world = up->nodeToParentTransform() * world;
  return world;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Testing in local coordinates accounts for rotation and scale along the whole parent chain.
// Visibility plays no part.
bool Node::hitTest(const Vec2& worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

// --- colour ---

void Node::setOpacity(std::uint8_t opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  markChanged();
}

void Node::setColor(const Color3B& color) {
  if (color == color_) return;
  color_ = color;
  markChanged();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (enabled == cascadeOpacity_) return;
  cascadeOpacity_ = enabled;
  markChanged();
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (enabled == cascadeColor_) return;
  cascadeColor_ = enabled;
  markChanged();
}

// The parent's flag decides, not this node's, and the climb stops at the first parent that does
// not cascade. An opacity of 128 below a displayed 128 gives 128 * 128 / 255, cut to 64.
std::uint8_t Node::getDisplayedOpacity() const {
  if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
  return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
  if (!parent_ || !parent_->cascadeColor_) return color_;
  // Each channel scales like opacity: 200 below 100 gives 78.
  const Color3B above = parent_->getDisplayedColor();
  return Color3B(static_cast<std::uint8_t>(color_.r * above.r / 255), static_cast<std::uint8_t>(color_.g * above.g / 255),
                 static_cast<std::uint8_t>(color_.b * above.b / 255));
}

// --- lifecycle ---

void Node::notify(NodeEvent event) const {
  if (eventCallback_) eventCallback_(event);
}

void Node::onEnter() {
  transitionFinished_ = false;
  // Set before the children are walked, so a child added by a callback enters through insertChild;
  // the snapshot does not contain it, so it enters once.
  running_ = true;
  forEachChild(children_, [](Node& child) { child.onEnter(); });
  resume();
  notify(NodeEvent::Enter);
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  forEachChild(children_, [](Node& child) { child.onEnterTransitionDidFinish(); });
  notify(NodeEvent::EnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart() {
  forEachChild(children_, [](Node& child) { child.onExitTransitionDidStart(); });
  notify(NodeEvent::ExitTransitionDidStart);
}

void Node::onExit() {
  pause();
  running_ = false;
  forEachChild(children_, [](Node& child) { child.onExit(); });
  notify(NodeEvent::Exit);
}

// Unlike onExit, this discards the work instead of pausing it. Listener removal covers this node
// alone, as each child's own cleanup handles the level below.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  dispatcher().removeEventListenersForTarget(this);
  forEachChild(children_, [](Node& child) { child.cleanup(); });
  notify(NodeEvent::Cleanup);
}

void Node::pause() {
  scheduler().pauseTarget(this);
  actions().pauseTarget(this);
}

void Node::resume() {
  scheduler().resumeTarget(this);
  actions().resumeTarget(this);
}

// --- actions ---

ActionPtr Node::runAction(const ActionPtr& action) {
  if (!action) {
    platformLog(LogLevel::Error, "Node::runAction: no action");
    return nullptr;
  }
  // Outside the running scene the action is added paused, and the resume in onEnter sets it going.
  actions().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(const ActionPtr& action) {
  // An action that belongs to another node is left alone.
  if (action && action->getOriginalTarget() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

ActionPtr Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// --- timers ---

Scheduler::TimerId Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                                  float delay) {
  return scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_);
}

Scheduler::TimerId Node::scheduleOnce(std::function<void()> callback, float delay) {
  // Drops the elapsed time the scheduler passes. The wait is handed over as the interval, with
  // repeat and extra delay both 0.
  auto once = [cb = std::move(callback)](float) { cb(); };
  return scheduler().schedule(std::move(once), this, delay, 0, 0, !running_);
}

Timer Node::scheduleTimer(std::function<void(float)> callback, float interval, unsigned repeat, float delay) {
  return Timer::schedule(scheduler(), std::move(callback), this, interval, repeat, delay, !running_);
}

Timer Node::scheduleOnceTimer(std::function<void()> callback, float delay) {
  auto once = [cb = std::move(callback)](float) { cb(); };
  return Timer::schedule(scheduler(), std::move(once), this, delay, 0, 0, !running_);
}

void Node::unschedule(Scheduler::TimerId id) { scheduler().unschedule(id); }

void Node::unscheduleAllCallbacks() {
  scheduler().unscheduleAllForTarget(this);
  // The handle is cancelled as well, since scheduleUpdate does nothing while it reads as active.
  updateTimer_.cancel();
}

void Node::scheduleUpdate() {
  // A repeated call must not start a second timer, or update would run twice a frame.
  if (updateTimer_.isActive()) return;
  updateTimer_ = scheduleTimer([this](float dt) { update(dt); }, 0);
}

void Node::unscheduleUpdate() { updateTimer_.cancel(); }

// --- drawing ---

void Node::draw(Renderer& renderer, const Mat& transform) {
  (void)renderer;
  (void)transform;
}

// With A above B above C, a change to C marks C as changed itself and B and A as merely holding a
// change. A second change to C stops at once, because B is already marked.
void Node::markChanged() {
  ownChange_ = changed_ = true;
  // A marked node's ancestors are marked already: visit clears a node's marks before its subtree
  // draws, so marks made while drawing stay. Only below a hidden node may marks stay unseen,
  // and a hidden subtree is redrawn whole once shown.
  for (Node* node = this;;) {
    Node* up = node->parent_;
    // A parentless node passes its change to its owner. The owner's own mark is set before the
    // early return below, since it may so far be marked only for a descendant.
    if (!up && node->changeOwner_) {
      up = node->changeOwner_;
      up->ownChange_ = true;
    }
    if (!up || up->changed_) return;
    up->changed_ = true;
    node = up;
  }
}

namespace {
// How many nodes that changed themselves the frame drawer's walk is inside. Only one walk keeps
// change marks at a time: captures and measures draw without them.
int drawingChangedSubtree = 0;

// Scope guard for the counter: an unchanged node adds 0, and the destructor takes back the same
// amount even if drawing throws.
struct SubtreeDrawing {
  explicit SubtreeDrawing(bool changed) : changed_(changed) { drawingChangedSubtree += changed_; }
  ~SubtreeDrawing() { drawingChangedSubtree -= changed_; }
  SubtreeDrawing(const SubtreeDrawing&) = delete;
  SubtreeDrawing& operator=(const SubtreeDrawing&) = delete;
  int changed_;
};
}  // namespace

void Node::visit(Renderer& renderer, const Mat& parentTransform) {
  // Drawing without tracking leaves the marks and covered boxes as they are, so the next tracked
  // frame still sees its pending changes.
  if (!renderer.tracksChanges()) {
    if (visible_) drawSubtree(renderer, parentTransform);
    return;
  }
  // Kept for hidden nodes too: one that is shown later is measured from here.
  lastParentTransform_ = parentTransform;
  if (!visible_) {
    covered_ = {};
    changed_ = ownChange_ = false;
    return;
  }
  // A skipped subtree still reports its old box, or the parent's covered area would come out too
  // small.
  if (drawingChangedSubtree == 0 && !renderer.wantsSubtree(covered_, changed_)) {
    renderer.addCoverage(covered_);
    return;
  }
  // Below a node that changed itself (moved, turned, recoloured) every node draws: the boxes its
  // children covered were measured where it stood before.
  const SubtreeDrawing below(ownChange_);
  // The guard above must read ownChange_ before it is cleared here.
  changed_ = ownChange_ = false;
  // Coverage gathered so far belongs to nodes drawn earlier. It is set aside so that the second
  // take yields this subtree's box alone, then both are given back for the parent.
  const PixelBox outer = renderer.takeCoverage();
  drawSubtree(renderer, parentTransform);
  covered_ = renderer.takeCoverage();
  renderer.addCoverage(outer);
  renderer.addCoverage(covered_);
}

// The two loops share one index: children at z-orders -1, 0 and 2 draw as -1, this node, 0, 2.
// Sorting first is what lets the first loop stop at the first child not below zero.
void Node::drawSubtree(Renderer& renderer, const Mat& parentTransform) {
  const Mat world = parentTransform * nodeToParentTransform();
  sortChildren();
  // Indexed with a held reference per child, so a draw that changes the tree cannot crash the walk.
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
    const NodePtr child = children_[i];
    child->visit(renderer, world);
  }
  draw(renderer, world);
  for (; i < children_.size(); ++i) {
    const NodePtr child = children_[i];
    child->visit(renderer, world);
  }
}

}  // namespace pf
