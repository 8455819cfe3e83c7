#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/settle/SettleCellHeadNode.h"

namespace mj {

class SettleCell;
using SettleCellPtr = std::shared_ptr<SettleCell>;

// One player's card on the settlement screen: head with nickname, result background and word, the
// win flag with the streak, and the panels that game modes and rule variants fill. The card is a
// button; its layout is "res/ccs/app/settle/node_settle_cell.csb". Game modes derive their own card
// and register it under its class name, which the table names to the screen.
class SettleCell : public VKButton {
 public:
  static constexpr const char* kLayout = "res/ccs/app/settle/node_settle_cell.csb";
  static constexpr float kGlowSize = 138;
  static constexpr float kGlowFade = 1.2f;
  static constexpr float kStreakSpacing = -8;
  static constexpr float kStreakGap = 10;

  struct SkinStyle {
    std::string statusFlag;       // the result word frame
    std::string statusjiesuanBg;  // the result background frame
  };

  // `index` is the card's 1-based place on the screen (0 when it has none).
  template <class Self = SettleCell>
  static std::shared_ptr<Self> create(SeatLocalSettlePlayerDataPtr data, int index) {
    auto cell = std::make_shared<Self>(std::move(data));
    cell->initNewLayout(index);
    return cell;
  }
  // The card class registered under the name (the base for "SettleCell" and any unknown name).
  static SettleCellPtr createWithName(const std::string& className, SeatLocalSettlePlayerDataPtr data, int index);
  static void registerCell(const std::string& className,
                           std::function<SettleCellPtr(SeatLocalSettlePlayerDataPtr, int)> factory);

  explicit SettleCell(SeatLocalSettlePlayerDataPtr data);

  const SeatLocalSettlePlayerDataPtr& getData() const { return data_; }
  void setData(SeatLocalSettlePlayerDataPtr data) { data_ = std::move(data); }
  const pf::NodePtr& getSettleCellPanel() const { return settleCellPanel_; }
  const pf::NodePtr& getSettleResultBg() const { return settleResultBg_; }
  const pf::NodePtr& getSettleResultStr() const { return settleResultStr_; }
  const pf::NodePtr& getShengLiFlagNode() const { return shengLiFlagNode_; }
  const pf::NodePtr& getWinsLabel() const { return winsLabel_; }
  const pf::NodePtr& getOtherAddPanel() const { return otherAddPanel_; }
  const pf::NodePtr& getGameTypePanel() const { return gameTypePanel_; }
  const pf::NodePtr& getSpecialPanel() const { return specialPanel_; }
  const pf::NodePtr& getWinActionPanel() const { return winActionPanel_; }
  const pf::NodePtr& getAchievementNode() const { return achievementNode_; }
  const pf::NodePtr& getHeadGlow() const { return headGlow_; }
  const std::shared_ptr<SettleCellHeadNode>& getHead() const { return head_; }

  void initNewLayout(int index);
  // Mode cells add their labels here; called last when the card is built.
  virtual void newModeUi() {}
  // Mode cells refresh their bonus lines from a row; the screen never calls it.
  virtual void resetData(const SeatLocalSettlePlayerDataPtr& row) { (void)row; }
  // Called once the card has flown in; mode cells count their gold change here.
  virtual void playGoldAnim() {}
  static SkinStyle getNewSkinStyle(int status);
  // The currency word of the detail's images.
  virtual std::string getGoldFontName() const { return "jinb"; }

 private:
  void addHead(const pf::NodePtr& headNode, int index);
  void showResult(int status);
  void showWinFlag(int wins);

  SeatLocalSettlePlayerDataPtr data_;
  pf::NodePtr layout_;
  pf::NodePtr settleCellPanel_;
  pf::NodePtr settleResultBg_;
  pf::NodePtr settleResultStr_;
  pf::NodePtr shengLiFlagNode_;
  pf::NodePtr winsLabel_;
  pf::NodePtr otherAddPanel_;
  pf::NodePtr gameTypePanel_;
  pf::NodePtr specialPanel_;
  pf::NodePtr winActionPanel_;
  pf::NodePtr achievementNode_;
  pf::NodePtr headGlow_;
  std::shared_ptr<SettleCellHeadNode> head_;
};

}  // namespace mj
