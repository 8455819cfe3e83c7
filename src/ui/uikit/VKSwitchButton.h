#pragma once
#include <functional>
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/EventListener.h"
#include "platform/render/ClippingNode.h"

namespace mj {

class VKSwitchButton;
using VKSwitchButtonPtr = std::shared_ptr<VKSwitchButton>;

// A sliding on/off switch: two tracks slide inside a mask, a thumb slides with them, a frame lies
// over both. A tap toggles it; a drag moves with the finger and on release snaps to the end toward
// which the finger last moved horizontally. Every release plays the click sound; only a change
// calls the listener.
class VKSwitchButton : public NodeBase {
 public:
  using ChangeListener = std::function<void(VKSwitchButton&)>;
  static constexpr float kDragDistance = 3;

  VKSwitchButton();
  // Nothing without a mask, an off track or an on track (with a warning naming the missing part).
  static VKSwitchButtonPtr create(const pf::NodePtr& mask, const pf::NodePtr& offNode, const pf::NodePtr& onNode,
                                  const pf::NodePtr& offThumbNode = nullptr, const pf::NodePtr& onThumbNode = nullptr,
                                  const pf::NodePtr& offFrameNode = nullptr, const pf::NodePtr& onFrameNode = nullptr);

  bool getOn() const { return on_; }
  // Shows the value; calls no listener and plays no sound.
  void setOn(bool on);
  void setChangeValueListener(ChangeListener listener) { callback_ = std::move(listener); }
  void playButtonEffect() const;

  const pf::ClippingNodePtr& getClippingNode() const { return clippingNode_; }
  void setClippingNode(const pf::ClippingNodePtr& node) { clippingNode_ = node; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  void setRootNode(const pf::NodePtr& node) { rootNode_ = node; }
  const pf::NodePtr& getFrameNode() const { return frameNode_; }
  void setFrameNode(const pf::NodePtr& node) { frameNode_ = node; }
  const pf::NodePtr& getThumbNode() const { return thumbNode_; }
  void setThumbNode(const pf::NodePtr& node) { thumbNode_ = node; }
  const pf::NodePtr& getOffNode() const { return offNode_; }
  void setOffNode(const pf::NodePtr& node) { offNode_ = node; }
  const pf::NodePtr& getOnNode() const { return onNode_; }
  void setOnNode(const pf::NodePtr& node) { onNode_ = node; }
  const pf::NodePtr& getOffThumbNode() const { return offThumbNode_; }
  void setOffThumbNode(const pf::NodePtr& node) { offThumbNode_ = node; }
  const pf::NodePtr& getOnThumbNode() const { return onThumbNode_; }
  void setOnThumbNode(const pf::NodePtr& node) { onThumbNode_ = node; }
  const pf::NodePtr& getOffFrameNode() const { return offFrameNode_; }
  void setOffFrameNode(const pf::NodePtr& node) { offFrameNode_ = node; }
  const pf::NodePtr& getOnFrameNode() const { return onFrameNode_; }
  void setOnFrameNode(const pf::NodePtr& node) { onFrameNode_ = node; }

 private:
  void layout(const pf::NodePtr& mask);
  bool touchBegan(const pf::Touch& touch);
  void touchMoved(const pf::Touch& touch);
  void touchEnded(const pf::Touch& touch);
  // Direction and drag test for a new point.
  void track(const pf::Vec2& point);

  pf::ClippingNodePtr clippingNode_;
  pf::NodePtr rootNode_;
  pf::NodePtr frameNode_;
  pf::NodePtr thumbNode_;
  pf::NodePtr offNode_, onNode_, offThumbNode_, onThumbNode_, offFrameNode_, onFrameNode_;
  bool on_ = false;
  float minNodeX_ = 0, maxNodeX_ = 0, minThumbNodeX_ = 0, maxThumbNodeX_ = 0;
  pf::Vec2 beginPos_, movePos_;
  bool isMove_ = false;
  float nodeX_ = 0, thumbNodeX_ = 0;
  int direction_ = 1;
  ChangeListener callback_;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
