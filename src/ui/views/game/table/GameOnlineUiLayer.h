#pragma once
#include <memory>
#include <optional>

#include "services/utils/BusPayload.h"
#include "ui/views/game/table/GameRankmatchInfoNode.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/game/table/LuckyPackageNode.h"
#include "ui/views/game/table/TreasureChestNode.h"

namespace mj {

class AwardData;

// The overlay of the online gold table: the base overlay with the equipment button, the
// winnable-tiles button, the lucky package, the treasure chest and the rank-match panel (the chest
// and the panel share the top-left corner and never show together), and the online start menu.
class GameOnlineUiLayer : public GameUiLayerBase, public LuckyPackageNodeTarget, public TreasureChestNodeTarget {
 public:
  static constexpr int kEquipItemShowsPoints = 3301;  // its wearer sees the points of each win
  // At the right edge above the chat button, as the running-settlement button stands at the left.
  static constexpr float kEquipBelowTop = 192;
  // The chest stands below the rules button, left of the left seat's head; the rank-match panel
  // takes the corner itself, its frame's top-left corner at the table's, clear of that head.
  static constexpr float kCornerLeft = 110;
  static constexpr float kCornerBelowTop = 120;
  static constexpr float kQuestionBesideRankPanel = 64;
  static constexpr float kLuckyLeft = 70;
  static constexpr float kLuckyAboveBottom = 200;
  static constexpr int kElementZ = 2;
  static constexpr float kTreasureGuard = 3;
  static constexpr float kWinTipBelowTop = 150;
  static constexpr int kWinTipZ = 100;
  static constexpr const char* kTreasureFailedToast = "领取宝箱奖励失败";

  using GameUiLayerBase::GameUiLayerBase;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  // The winnable-tiles button, then the base's reload unless a treasure award is flying.
  void reloadData(bool needDeal) override;
  void kehupaiOnClicked() override;

 protected:
  // Start and change table first ask the screen's connection check, which reports a failure itself.
  bool checkNetword() override;

 public:
  // A table start: hides the rank-match hint and asks the treasure progress again.
  void handleOnStart();

  // ---- lucky package ----
  void reloadLuckyPacakgeState();
  void showLuckyPackage(bool glow);
  void hideLuckyPackage();
  void luckyPackageNodeDidClicked(LuckyPackageNode& node) override;

  // ---- treasure chest ----
  void getTreasureInfo();
  void reloadTreasureProgress();
  void treasureChestNodeDidClicked(VKButton& button) override;
  // Each award item flies from the chest to the own head, 1.5 s after the one before.
  void setTreasureAward(const std::shared_ptr<AwardData>& award);
  pf::Vec2 getHeadNodeCenter(int direction);
  bool getShowTreasure() const { return showTreasure_; }

  // ---- rank-match panel ----
  void reloadRankmatchInfo();
  void resetStartMenu() override;
  void rankmatchInfoOnClicked();

  const VKButtonPtr& getKehupaiButton() const { return kehupaiBtn_; }
  const VKButtonPtr& getEquipButton() const { return equipBtn_; }
  const LuckyPackageNodePtr& getLuckyPackageNode() const { return luckyPackageNode_; }
  const TreasureChestNodePtr& getTreasureChestNode() const { return treasureChestNode_; }
  const GameRankmatchInfoNodePtr& getRankmatchInfoNode() const { return rankmatchInfoNode_; }

  // The base layout, then the equipment and winnable-tiles buttons and the corner elements.
  void initLayout() override;

 protected:
  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override;
  virtual TreasureChestNodePtr newTreasureChestNode();
  virtual LuckyPackageNodePtr newLuckyPackageNode();
  virtual GameRankmatchInfoNodePtr newRankmatchInfoNode();

 private:
  void addEquipButton();
  void addCornerElements();
  void registerListeners();
  void handleTreasureAward(const BusPayload& msg);
  void handleSettleWinAnimShowing();
  // The rank-match answers and pushes reload the panel unless the player's last change was a rise.
  void reloadRankmatchUnlessRise();
  bool isNeedShowRankmatch() const;
  void finishTreasureAward();
  void toastText(const std::string& text);

  VKButtonPtr equipBtn_;
  VKButtonPtr kehupaiBtn_;
  LuckyPackageNodePtr luckyPackageNode_;
  TreasureChestNodePtr treasureChestNode_;
  GameRankmatchInfoNodePtr rankmatchInfoNode_;
  bool showTreasure_ = false;
  bool questionMoved_ = false;
};

}  // namespace mj
