#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/configs/ColorConfig.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/NodeBase.h"
#include "platform/ui/ActionTimeline.h"

namespace mj {

// A full-screen animation played once from a layout file over a dimming block layer that keeps
// every touch from what lies below. The layout's frame event "event_timeline_end" calls the end
// callback, and so does the last frame when the event is missing. A layout that cannot play (no
// node tree, no timeline, or a subclass refusing its tree) ends on its first frame on screen, so
// its block layer never locks the screen.
class LayoutAnimNode : public NodeBase, public BlockLayerClickTarget {
 public:
  static constexpr const char* kEndEvent = "event_timeline_end";

  // Constructs the class and builds it (the hooks are virtual, so building cannot run inside the
  // constructor).
  template <class Self, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto node = std::make_shared<Self>(std::forward<Args>(args)...);
    node->initLayout();
    return node;
  }

  // Runs at most once, whichever way the animation ends.
  void setAnimEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }
  // The shade in the colour (the dialog shade when none) at depth 0, below everything else.
  void addBlockLayer(const std::optional<ConfigColor>& color = std::nullopt);
  const BlockLayerPtr& getBlockLayer() const { return blockLayer_; }
  void setBlockLayer(const BlockLayerPtr& layer) { blockLayer_ = layer; }
  // Taps on the shade are swallowed and change nothing.
  void blockLayerDidClicked(BlockLayer& layer) override { (void)layer; }

  const std::string& getLayoutFile() const { return layoutFile_; }
  const pf::NodePtr& getResourceNode() const { return resourceNode_; }
  const pf::ActionTimelinePtr& getTimeline() const { return timeline_; }
  bool getIsEnded() const { return ended_; }

 protected:
  // `lastFrame` is where the timeline stops; none plays it to its duration.
  explicit LayoutAnimNode(std::string layoutFile, std::optional<int> lastFrame = std::nullopt);

  void initLayout();
  // Places the loaded tree (centred on the screen here); false when the tree lacks what the
  // animation needs, which ends it.
  virtual bool prepareLayout(pf::Node& root);
  // The timeline has loaded and is about to play.
  virtual void onTimelineStart() {}
  // Each frame event but the end one.
  virtual void onFrameEvent(const std::string& event) { (void)event; }
  // Ends on the next frame the node is on screen (a callback set after creation still runs).
  void endSoon(const std::string& reason);

 private:
  void endAnim();

  std::string layoutFile_;
  std::optional<int> lastFrame_;
  BlockLayerPtr blockLayer_;
  pf::NodePtr resourceNode_;
  pf::ActionTimelinePtr timeline_;
  std::function<void()> endCallback_;
  bool ended_ = false;
};

}  // namespace mj
