#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// What the share panel's buttons tell its target (the friends window).
class FriendSharePanelTarget : public virtual ViewTarget {
 public:
  virtual void sharePanelWxShareOnClicked() = 0;
  virtual void sharePanelPyqShareOnClicked() = 0;
  virtual void sharePanelQqShareOnClicked() = 0;
};

// The share panel, 566 × 445: a light plate, the invite picture along its top and one button per
// outside app that sharing is switched on for, 85 points above the bottom edge.
class FriendSharePanel : public NodeBase {
 public:
  static constexpr float kWidth = 566;
  static constexpr float kHeight = 445;
  static constexpr float kSide = 85;

  // Builds the buttons for the two switches.
  FriendSharePanel(bool wechat, bool qq);

  void addWxShareButton(float x);
  void addPyqShareButton(float x);
  void addQqShareButton(float x);
  void wxShareOnClicked();
  void pyqShareOnClicked();
  void qqShareOnClicked();

  // The buttons left to right, named by their captions.
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }

 private:
  VKButtonPtr addButton(const char* icon, const char* caption, float x, void (FriendSharePanel::*onClick)());

  std::vector<VKButtonPtr> buttons_;
};

}  // namespace mj
