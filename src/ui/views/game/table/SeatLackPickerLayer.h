#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

// What the void-suit picker tells its target (the seat layer).
struct SeatLackPickerCallback : public virtual ViewTarget {
  // A suit was tapped, or the time ran out (with the suggested suit, none when there was none).
  virtual void lackPickerLayerDidSelected(AlertLayerBase& picker, std::optional<int> suit) = 0;
};

// The dialog in which the own seat picks its void suit: three suit buttons under a small frame
// with a ten-second countdown; the suggested suit glows and is taken when the time runs out. While a
// guide covers the table the picker hides and its seconds wait. The table stays visible behind it, but it holds every touch
// outside and ignores the back key.
class SeatLackPickerLayer : public AlertLayerBase {
 public:
  static constexpr const char* kAtlas = "res/texture/table_action.plist";
  static constexpr const char* kGlowAtlas = "res/anims/anims_table_action_grow.plist";
  static constexpr int kCountdown = 10;
  static constexpr float kWidth = 372;
  static constexpr float kHeight = 202;
  static constexpr float kButtonSide = 140;
  static constexpr float kButtonY = -65;
  static constexpr float kAboveCentre = 50;
  static constexpr const char* kTimeoutToast = "定缺超时，系统已托管定缺!";

  // params: {bestLack} (0 or absent: no suggestion).
  static std::shared_ptr<SeatLackPickerLayer> create(const pf::Table& params);
  explicit SeatLackPickerLayer(const pf::Table& params);

  void close(pf::Node* sender = nullptr) override;
  bool backKeyOnClicked() override { return false; }

  VKButtonPtr newCardTypeButton(int suit, std::optional<int> bestLack);
  void playActionWithNode(pf::Node& node);
  void cardTypeOnClicked(VKButton& button);
  void tickTime();
  // Shown, and true, unless a guide covers the table.
  bool showWhenInSight();

  std::optional<int> getBestLack() const { return bestLack_; }
  std::optional<int> getTick() const { return tick_; }
  const pf::LabelPtr& getTickLabel() const { return tickLabel_; }
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }

 private:
  void initLayout();

  std::optional<int> bestLack_;
  std::optional<int> tick_;
  pf::LabelPtr tickLabel_;
  std::vector<VKButtonPtr> buttons_;
  pf::Timer tickTimer_;
};

}  // namespace mj
