#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/views/game/settle/SettleCell.h"

namespace mj {

class RichLabel;

// A settlement card that counts the player's gold change up in image digits after it has flown in,
// then slides in the cleared-out flag and plays the win streak. The online and single-play cards
// differ only in what they add round it and in the currency icon before the count.
class SettleCountCell : public SettleCell {
 public:
  static constexpr double kCountStep = 1.0 / 30;
  static constexpr double kCountTime = 0.5;
  static constexpr int kCountJitter = 100;  // thousandths either way
  static constexpr const char* kWinPrefix = "#fonts_yellow_";
  static constexpr const char* kLossPrefix = "#fonts_blue_";
  static constexpr float kFlagShiftX = 140;
  static constexpr float kFlagShiftY = 22;
  static constexpr float kFlagSlideTime = 0.03f;

  using SettleCell::SettleCell;

  // The raw count after `elapsed` seconds with a jitter of `jitter` thousandths.
  static std::int64_t countAt(std::int64_t change, double elapsed, int jitter);
  // The markup of one tick: the gold icon, then the signed digits of `shown`, kept within `change`.
  static std::string countText(std::int64_t change, std::int64_t shown, const std::string& goldIconName);

  // Starts the count; without a gold label or a record nothing happens.
  void playGoldAnim() override;
  // The cleared-out flag fades in and slides to its resting place; nothing without a flag.
  virtual void showClearFlag();
  // The win-streak flag bursts in, then the streak digits pulse one after the other.
  virtual void playWinsAnim();
  // The currency icon file before the count (under "res/image/icon/").
  virtual std::string getGoldIconName() const = 0;

  const std::shared_ptr<RichLabel>& getGoldLabel() const { return goldLabel_; }
  const pf::NodePtr& getClearFlag() const { return clearFlag_; }
  const pf::NodePtr& getClearFlagBg() const { return clearFlagBg_; }
  bool getIsCounting() const { return counting_; }

 protected:
  // The empty count label, centred 8 points above the result background's middle.
  void addGoldLabel();
  // The transparent cleared-out flag over its backing, 140 right and 22 up of its resting place at
  // the right end of the result background.
  void addClearFlag();

 private:
  void countTick();
  void finishCount();

  std::shared_ptr<RichLabel> goldLabel_;
  pf::NodePtr clearFlag_;
  pf::NodePtr clearFlagBg_;
  double elapsed_ = 0;
  bool counting_ = false;
};

}  // namespace mj
