#pragma once
#include <optional>
#include <string>

#include "ui/uikit/ViewTarget.h"
#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// Shows toasts, short messages in the middle of the screen, above every other root layer. Each
// new toast lands with its bottom edge on the screen's horizontal centre line, older ones ride up
// by its height, and each lives for its duration plus the 0.3 s fade from its own arrival. A toast
// that goes leaves its gap; the stack returns to the centre only once it is empty.
class ToastRootLayer : public pf::Node {
 public:
  static constexpr float kMoveTime = 0.3f;
  static constexpr float kDefaultDuration = 1;

  // The controller comes with setController (a parameter table carries no objects).
  explicit ToastRootLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<ToastRootLayer> create(const pf::Table& params = pf::Table::object());

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }

  // A text without characters shows nothing.
  void addToast(const std::string& text, std::optional<float> duration = std::nullopt);
  // The toast table's row of the id, each #key# of its text filled from the values; no row, no toast.
  void addToastByConfigId(int toastId, const pf::Table& values = pf::Table::object());

  const pf::NodePtr& getStackNode() const { return stackNode_; }
  const pf::Vec2& getEndPoint() const { return endPoint_; }

 private:
  pf::Vec2 screenCentre() const;
  void removeToast(pf::Node& toast);

  TargetRef controller_;
  pf::NodePtr stackNode_;
  pf::Vec2 endPoint_;
};

}  // namespace mj
