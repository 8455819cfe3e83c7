#pragma once
#include <memory>
#include <optional>

#include "services/configs/PrivateHallConfig.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class PrivateCellButton;
using PrivateCellButtonPtr = std::shared_ptr<PrivateCellButton>;

// The button of the private rooms' list rows: a kind's title image over the green icon button.
// The button's tag is its kind; a button made without a kind is a share button. It does not
// swallow its touches: the row beneath hears them after it.
class PrivateCellButton : public NodeBase {
 public:
  static constexpr const char* kAtlas = "texture/private_list.plist";
  static constexpr const char* kBackgroundImage = "#private_btn_green.png";
  static constexpr float kPressedScale = 1.06f;

  static PrivateCellButtonPtr create(std::optional<PrivateCellButtonConfig> btnType = std::nullopt);
  explicit PrivateCellButton(std::optional<PrivateCellButtonConfig> btnType = std::nullopt);

  PrivateCellButtonConfig getBtnType() const { return btnType_; }
  const VKButtonPtr& getButton() const { return button_; }

  void setClickedListener(VKButton::ClickedListener listener);
  // The button's size; 0 × 0 without a button.
  pf::Size getContentSize() const;
  // A disabled button is drawn grey.
  void setEnabled(bool enabled);
  bool getEnabled() const;

 private:
  PrivateCellButtonConfig btnType_;
  VKButtonPtr button_;
};

}  // namespace mj
