#pragma once
#include <memory>
#include <string>

#include "ui/views/game/settle/SettleCountCell.h"

namespace mj {

class RichLabel;

// The private room's settlement card: the round's gold change counted on the result background and
// the heart change on the extra panel; no title, bonus or cleared-out mark. Registered under
// "PrivateSettleCell".
class PrivateSettleCell : public SettleCountCell {
 public:
  static constexpr const char* kClassName = "PrivateSettleCell";
  static constexpr const char* kHeartIcon = "res/image/icon/icon_middle_heart.png";
  static constexpr float kHeartFontSize = 24;

  using SettleCountCell::SettleCountCell;
  static void registerClass();

  void newModeUi() override;
  std::string getGoldIconName() const override { return "icon_middle_gold.png"; }

  std::shared_ptr<RichLabel> getDeltaGoldLabel() const { return getGoldLabel(); }
  const std::shared_ptr<RichLabel>& getDeltaHeartLabel() const { return deltaHeartLabel_; }
  void setDeltaHeartLabel(std::shared_ptr<RichLabel> label) { deltaHeartLabel_ = std::move(label); }

  // The heart line's markup and colour (hex) for a change: empty for 0.
  static std::string heartText(long long delta);
  static std::string heartColor(long long delta);

 private:
  void addHeartLabel();

  std::shared_ptr<RichLabel> deltaHeartLabel_;
};

}  // namespace mj
