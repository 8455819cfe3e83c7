#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "platform/ui/EditBox.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/activity/ActivityTabPage.h"

namespace mj {

// The redeem-code page: the player types a code and sends it; the answer's award opens the award
// dialog, a refusal names its reason in a tip that hides 3 s after the last one. The input field
// leaves the screen with the page, as a native field would stay over other tabs.
class ActivityExchangeCodeLayer : public LayerBase, public ActivityTabPage, public ActivityTabReload {
 public:
  static constexpr float kTipSeconds = 3;
  static constexpr const char* kEmptyTip = "兑换码不能为空";

  // {size}, 680 × 476 when absent.
  explicit ActivityExchangeCodeLayer(const pf::Table& params = pf::Table::object());
  void build();

  void reloadView() override;
  void showLayer() override;
  void hideLayer() override;
  void exchangeOnClicked();
  void showTip(const std::string& text);
  // The tip of a refusal code.
  static std::string tipOf(int code);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const pf::EditBoxPtr& getInput() const { return input_; }
  const VKButtonPtr& getExchangeButton() const { return button_; }
  const pf::LabelPtr& getTipLabel() const { return tip_; }
  bool hasDescriptionPanel() const { return panelHeight_ > 0; }

 private:
  void onAnswer(int code, const pf::Table& award);

  pf::EditBoxPtr input_;
  pf::Vec2 inputPlace_;
  VKButtonPtr button_;
  pf::LabelPtr tip_;
  float panelHeight_ = 0;
};

}  // namespace mj
