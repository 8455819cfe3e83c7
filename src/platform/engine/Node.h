#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/PixelBox.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace pf {

class Renderer;     // drawing back end, provided by the render layer
class SpriteFrame;  // image frame, provided by the render layer
class Action;
class Scene;
class Node;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

// Lifecycle moments, also reported to an optional node event callback.
enum class NodeEvent { Enter, Exit, EnterTransitionDidFinish, ExitTransitionDidStart, Cleanup };

// A node of the scene graph. A parent owns its children; the child keeps a plain back pointer.
// Children are kept sorted by local z-order, then by order of arrival. Actions, timers and touch
// listeners of a node run only while it is in the running scene and stop for good on cleanup.
//
// Transform: position moves the anchor point (a fraction of the content size, (0, 0) by default);
// scale and rotation (degrees, clockwise) apply around the anchor point.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kInvalidTag = -1;

  static NodePtr create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- tree ---
  virtual void addChild(const NodePtr& child, int localZOrder = 0, int tag = kInvalidTag);
  virtual void addChild(const NodePtr& child, int localZOrder, const std::string& name);
  virtual void removeChild(const NodePtr& child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  Node* getParent() const { return parent_; }
  NodePtr getChildByTag(int tag) const;
  NodePtr getChildByName(const std::string& name) const;
  // Sorted by z-order, then order of arrival.
  const std::vector<NodePtr>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  // The scene this node belongs to, or nullptr.
  Scene* getScene();
  bool isRunning() const { return running_; }

  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // The place among siblings of the same z-order (later arrivals draw above); a node given back
  // to the parent it was taken from takes its old place again with the old value.
  std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }
  void setOrderOfArrival(std::uint64_t order);
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // --- geometry ---
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  virtual void setScale(float scale);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }

  Mat nodeToParentTransform() const;
  Mat nodeToWorldTransform() const;
  Mat worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The content rectangle in the parent's coordinates.
  Rect getBoundingBox() const;
  // Whether a world point lies inside the content rectangle, edges included.
  bool hitTest(const Vec2& worldPoint) const;

  // --- colour; displayed values include the cascade from ancestors that cascade ---
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return opacity_; }
  std::uint8_t getDisplayedOpacity() const;
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return color_; }
  Color3B getDisplayedColor() const;
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // --- lifecycle; overrides must call the base ---
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions, timers and listeners of this node and its subtree for good.
  virtual void cleanup();
  // Called after the built-in work of every lifecycle moment, when set.
  void setNodeEventCallback(std::function<void(NodeEvent)> callback) { eventCallback_ = std::move(callback); }

  // --- actions ---
  ActionPtr runAction(const ActionPtr& action);
  void stopAllActions();
  void stopAction(const ActionPtr& action);
  void stopActionByTag(int tag);
  ActionPtr getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- timers bound to this node (paused outside the running scene, dropped on cleanup) ---
  Scheduler::TimerId schedule(std::function<void(float)> callback, float interval,
                              unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
  Scheduler::TimerId scheduleOnce(std::function<void()> callback, float delay);
  // The same timers held by an owning handle.
  [[nodiscard]] Timer scheduleTimer(std::function<void(float)> callback, float interval,
                                    unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
  [[nodiscard]] Timer scheduleOnceTimer(std::function<void()> callback, float delay);
  void unschedule(Scheduler::TimerId id);
  void unscheduleAllCallbacks();
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) { (void)dt; }

  // Holds actions and timers of this node (used on enter and exit).
  void pause();
  void resume();

  // --- user data ---
  void setUserData(std::any data) { userData_ = std::move(data); }
  std::any& getUserData() { return userData_; }
  const std::any& getUserData() const { return userData_; }

  // --- drawing hooks for the render layer ---
  // Draws this node alone; `transform` maps its content to world coordinates.
  virtual void draw(Renderer& renderer, const Mat& transform);
  // Draws the visible subtree (see drawSubtree), notes the pixels it covered and clears the change
  // marks. A partial frame passes over unchanged subtrees that lie outside the area it redraws.
  void visit(Renderer& renderer, const Mat& parentTransform);

  // --- change marks, so that a frame draws only what changed ---
  // Marks this node as drawing differently and its ancestors as holding a change. Every setter that
  // affects drawing calls it; nodes with drawing state of their own call it from their setters.
  void markChanged();
  // This node or a node below it changed since it was last drawn.
  bool hasChanges() const { return changed_; }
  // This node's own drawing, or where its subtree lands, changed since it was last drawn.
  bool hasOwnChange() const { return ownChange_; }
  // The output pixels the subtree covered when last drawn (empty when hidden or never drawn), and
  // the transform it was drawn under.
  const PixelBox& getCoveredBox() const { return covered_; }
  const Mat& getLastParentTransform() const { return lastParentTransform_; }
  // Changes of a node outside the tree (a clipping node's stencil) count as changes of `owner`.
  void setChangeOwner(Node* owner) { changeOwner_ = owner; }
  // Frame animations set image frames through these; nodes without an image ignore them.
  virtual void setSpriteFrame(const SpriteFramePtr& frame) { (void)frame; }
  virtual SpriteFramePtr getSpriteFrame() const { return nullptr; }

 protected:
  void notify(NodeEvent event) const;
  // The drawing walk of visit: children below zero, this node, the rest. Nodes that clip, mask or
  // skew their subtree override it.
  virtual void drawSubtree(Renderer& renderer, const Mat& parentTransform);

 private:
  void insertChild(const NodePtr& child, int localZOrder);
  void transformChanged();
  void detachChild(const NodePtr& child, bool cleanup);
  void sortChildren() const;

  Node* parent_ = nullptr;
  mutable std::vector<NodePtr> children_;
  mutable bool childrenDirty_ = false;
  int localZOrder_ = 0;
  std::uint64_t orderOfArrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  mutable Mat localTransform_;
  mutable bool transformDirty_ = true;

  std::uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  bool running_ = false;
  bool transitionFinished_ = false;
  bool changed_ = true;
  bool ownChange_ = true;
  PixelBox covered_;
  Mat lastParentTransform_;
  Node* changeOwner_ = nullptr;
  Timer updateTimer_;
  std::function<void(NodeEvent)> eventCallback_;
  std::any userData_;
};

}  // namespace pf
