#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class SeatHostNode;

// What the auto-play bar tells its target (the seat layer).
struct SeatHostNodeCallback : public virtual ViewTarget {
  // "取消托管" was tapped; the bar stays until the target hides it.
  virtual void hostNodeDidClickedCancel(SeatHostNode& hostNode) { (void)hostNode; }
};

// The strip along the bottom of the table while the own seat is played automatically, with the one
// button that asks to end auto-play. Out of sight it stands below the design area; there is no
// animation between the two places.
class SeatHostNode : public NodeBase {
 public:
  static constexpr const char* kAtlas = "res/texture/table_action.plist";
  static constexpr float kHeight = 138;
  static constexpr float kHiddenDrop = 1.5f;  // heights below the bottom edge, out of sight
  static constexpr const char* kCancelTitle = "取消托管";

  static std::shared_ptr<SeatHostNode> create();
  SeatHostNode();

  bool getIsShown() const { return shown_; }
  const VKButtonPtr& getCancelButton() const { return cancelButton_; }

  void show();
  void hide();

 private:
  void initLayout();
  void placeBar();

  bool shown_ = false;
  VKButtonPtr cancelButton_;
};

}  // namespace mj
