#pragma once
#include <functional>
#include <memory>

#include "platform/engine/NodeComponent.h"
#include "platform/render/Label.h"

namespace mj {

// Lets the developer move a node by dragging it, and shows the node's position in a small red
// readout. Attached by its name "DraggableProtocolEx"; exportMethods puts setDraggableEnable,
// showPosition, hidePosition and setUpdateCallback on the node (NodeComponent::call). A drag only
// starts inside the node's own content rectangle; each move adds the finger's movement in screen
// points to the position, then refreshes a visible readout and calls the update callback.
class DraggableProtocolEx : public pf::NodeComponent {
 public:
  static constexpr const char* kName = "DraggableProtocolEx";
  static constexpr const char* kRefused = "DraggableProtocolEx - touch didn't in viewRect";
  using UpdateCallback = std::function<void()>;

  DraggableProtocolEx();
  // Registers the factory under kName; calling again does nothing.
  static void registerComponent();
  // Attaches a new component to the node and exports its operations; returns the component.
  static std::shared_ptr<DraggableProtocolEx> attachTo(pf::Node& node);

  pf::Node& exportMethods();
  pf::Node& setDraggableEnable(bool enabled);
  pf::Node& showPosition();
  pf::Node& hidePosition();
  void setUpdateCallback(UpdateCallback callback) { update_ = std::move(callback); }

  bool isDraggableEnabled() const { return enabled_; }
  const pf::LabelPtr& getPositionLabel() const { return readout_; }

 private:
  bool began(const pf::Vec2& at);
  void moved(const pf::Vec2& delta);
  void refreshReadout();

  bool enabled_ = false;
  bool listening_ = false;
  pf::LabelPtr readout_;
  UpdateCallback update_;
};

}  // namespace mj
