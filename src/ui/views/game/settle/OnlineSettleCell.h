#pragma once
#include <memory>
#include <string>

#include "ui/views/game/settle/SettleCountCell.h"

namespace mj {

// The settlement card of online tables: the worn title, the counting gold change with the equipment's
// gold bonus on a win, the experience gained with its bonus, and the cleared-out flag. Registered
// under "OnlineSettleCell".
class OnlineSettleCell : public SettleCountCell {
 public:
  static constexpr const char* kClassName = "OnlineSettleCell";
  static constexpr float kExpLeft = 18;
  static constexpr float kExpBonusLeft = 126;
  static constexpr float kExpBonusGap = 6;

  using SettleCountCell::SettleCountCell;
  static void registerClass();

  void newModeUi() override;
  std::string getGoldIconName() const override { return "icon_middle_gold.png"; }

  const pf::NodePtr& getTitleIcon() const { return titleIcon_; }
  const pf::NodePtr& getGoldAddLabel() const { return goldAddLabel_; }
  const pf::NodePtr& getExpLabel() const { return expLabel_; }
  const pf::NodePtr& getExpAddLabel() const { return expAddLabel_; }

  // The texts of the bonus and experience lines.
  static std::string goldAddText(std::int64_t addGold);
  static std::string expText(std::int64_t deltaExp);
  static std::string expAddText(std::int64_t addExp);

 private:
  void addTitle();
  void addGoldBonus();
  void addExperience();

  pf::NodePtr titleIcon_;
  pf::NodePtr goldAddLabel_;
  pf::NodePtr expLabel_;
  pf::NodePtr expAddLabel_;
};

}  // namespace mj
