#pragma once
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/engine/Scheduler.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/LuckyWheelWalk.h"

namespace mj {

class XingYunZhuanPanNode;

// What the host of the lucky wheel answers: a play press (the wheel is rolling now) and a pay press
// (the wheel has disabled its pay button).
class XingYunZhuanPanTarget : public virtual ViewTarget {
 public:
  virtual void onXingYunZhuanPanPlayClicked(XingYunZhuanPanNode& wheel, VKButton& button) = 0;
  virtual void onXingYunZhuanPanPayClicked(XingYunZhuanPanNode& wheel, VKButton& button) = 0;
};

// The lucky wheel: ten prize cells round a play button, two blinking lamps, a pay button and the
// rule line with today's buys left. The server decides each spin; the wheel runs a light along
// the ring to a cell holding the awarded gold, then shows the award and asks for its delivery. The
// cell it stopped on is remembered per player. An award whose gold no cell holds stops on the cell
// of nearest gold (the first in ring order on a tie), one without gold on the start cell.
class XingYunZhuanPanNode : public NodeBase {
 public:
  static constexpr float kWidth = 676, kHeight = 460;
  static constexpr const char* kPayTitle = "购  买";
  static constexpr const char* kSoldOutTitle = "明日可买";

  // Record: background, desc, ruleFormat, remainTimesFormat, noRemainTimesTips, buyDayLimit,
  // eachAwardTimes, playCount, rollerCellInfos, buyCount.
  explicit XingYunZhuanPanNode(const pf::Table& record);
  static std::shared_ptr<XingYunZhuanPanNode> create(const pf::Table& record);

  void setPlayCount(int count);
  int getPlayCount() const { return playCount_; }
  void checkBuyLimit(int buyCount, std::optional<int> buyDayLimit = std::nullopt,
                     std::optional<int> eachAwardTimes = std::nullopt);
  void setPayButtonEnable(bool enabled);
  void startRoll(int awardId, const pf::Table& awardData);
  // A refused spin: the wheel may be played again.
  void stopRolling();

  bool getRolling() const { return rolling_; }
  int getLitId() const { return litId_; }
  const VKButtonPtr& getPlayButton() const { return playButton_; }
  const VKButtonPtr& getPayButton() const { return payButton_; }
  const RichLabelPtr& getRuleLabel() const { return ruleLabel_; }
  const RichLabelPtr& getCaption() const { return caption_; }
  bool isBigLampBlinking() const;
  bool isSmallLampBlinking() const;
  const LuckyWheelWalk* getWalk() const { return walk_.get(); }
  pf::NodePtr getCell(int id) const;
  // Cells whose gold (in 万) equals the amount; the end cell is drawn among them.
  std::vector<int> candidateCells(double gold) const;
  int chooseEndCell(double gold);
  // The persisted key of the player now logged in.
  static std::string lastCellKey();

  void onPlayClicked(VKButton& button);
  void onPayClicked(VKButton& button);
  void onExitTransitionStart() override;

 private:
  void initLayout();
  void addCells(pf::Node& area);
  pf::NodePtr newCell(const pf::Table& row);
  int getStartTrunCell() const;
  void light(int id, bool on, float seconds);
  void turnViewCells(float dt);
  void playSelectCellAction(int id);
  void finishSpin();
  void blink(const pf::SpritePtr& lamp, float period, bool on);
  void setRuleText();

  pf::Table record_;
  int playCount_ = 0;
  int buyCount_ = 0;
  bool rolling_ = false;
  int litId_ = 0;
  int firstId_ = 1;
  pf::Table award_;
  std::map<std::string, pf::NodePtr> cells_;
  std::map<int, double> gold_;
  std::unique_ptr<LuckyWheelWalk> walk_;
  std::optional<pf::Scheduler::TimerId> walkTimer_;
  VKButtonPtr playButton_, payButton_;
  pf::SpritePtr playPicture_, bigLamp_, smallLamp_;
  RichLabelPtr caption_, ruleLabel_;
  pf::NodePtr ring_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace mj
