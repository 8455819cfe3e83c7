#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatData.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "devtools/TestLayerBase.h"
#include "devtools/TestPlayerCardsNode.h"
#include "devtools/TestPlayerCardsNodeTargets.h"

namespace mj {

class TestGameLayer;
using TestGameLayerPtr = std::shared_ptr<TestGameLayer>;

// The local game runner: every seat of the seat manager's round as one hand inspector row, through
// which the developer acts for any seat while the robots play theirs. A round comes from the
// single-play rooms ("二人单机", "四人单机") and is dealt by "开   局"; a win or a drawn round stops
// the robots and drops the round, so the start panel shows again.
class TestGameLayer : public TestLayerBase,
                      public TestPlayerCardsNodeCardTarget,
                      public TestPlayerCardsNodeChowTarget,
                      public TestPlayerCardsNodePengTarget,
                      public TestPlayerCardsNodeGangTarget,
                      public TestPlayerCardsNodeTingTarget,
                      public TestPlayerCardsNodeDoubleTarget,
                      public TestPlayerCardsNodeHuTarget,
                      public TestPlayerCardsNodePassTarget,
                      public SettleLayerCallback {
 public:
  static constexpr const char* kStartTitle = "开   局";
  static constexpr const char* kRemainPrefix = "剩余牌数量：";
  static constexpr const char* kWinToast = "胡了";
  static constexpr float kStartAiDelay = 1;
  static constexpr float kSettleShowDelay = 0.5f;
  static constexpr float kMinAiDelay = 0.1f;
  static constexpr float kRowTop = 80;
  static constexpr int kDelayMaxLength = 5;

  static TestGameLayerPtr create() { return make<TestGameLayer>(); }

  // The robot delay the text gives: 0 for no number, never below 0.1.
  static float delayOf(const std::string& text);
  // The stored robot delay (1 when unset), never below 0.1.
  static float storedDelay();

  void reloadData();
  void enterP2Game();
  void enterP4Game();
  void startOnClicked();
  void delayOnClicked();
  void onPublishStart();
  void onPublishLastAction(const SeatActionDataPtr& action);
  void onPublishFlow();

  void testPlayerCardsNodeDidClickedCard(TestPlayerCardsNode& node, const CardDataPtr& card) override;
  void testPlayerCardsNodeDidClickedChow(TestPlayerCardsNode& node) override;
  void testPlayerCardsNodeDidClickedPeng(TestPlayerCardsNode& node) override;
  void testPlayerCardsNodeDidClickedGang(TestPlayerCardsNode& node) override;
  void testPlayerCardsNodeDidClickedTing(TestPlayerCardsNode& node) override;
  void testPlayerCardsNodeDidClickedDouble(TestPlayerCardsNode& node) override;
  void testPlayerCardsNodeDidClickedHu(TestPlayerCardsNode& node) override;
  void testPlayerCardsNodeDidClickedPass(TestPlayerCardsNode& node) override;
  void settleLayerDidClickedShare(SettleLayer& screen) override;
  void settleLayerDidClickedContinue(SettleLayer& screen) override;

  const std::shared_ptr<SeatData>& getSeatData() const { return seatData_; }
  bool getIsTing() const { return isTing_; }
  bool getOwnsRound() const { return ownsRound_; }
  const pf::NodePtr& getRowsNode() const { return rowsNode_; }
  const std::vector<TestPlayerCardsNodePtr>& getRows() const { return rows_; }
  const pf::NodePtr& getStartPanel() const { return startPanel_; }
  // "二人单机", "二人联机", "四人单机", "四人联机" in that order.
  const std::vector<VKButtonPtr>& getModeButtons() const { return modeButtons_; }
  const VKButtonPtr& getStartButton() const { return startButton_; }
  const pf::TextPtr& getRemainLabel() const { return remainLabel_; }
  const pf::EditBoxPtr& getDelayBox() const { return delayBox_; }
  const VKButtonPtr& getDelayButton() const { return delayButton_; }
  const pf::SpritePtr& getMarker() const { return marker_; }

  void onExitTransitionStart() override;

 protected:
  void buildContent() override;

 private:
  void listen();
  void buildStartPanel();
  void buildDelayRow();
  void addMarker();
  void enterSingleGame(int hallId);
  // Builds the seat's action and requests it; nothing when the seat may not take it now.
  void act(TestPlayerCardsNode& node, int kind, const CardDataPtr& card = nullptr, const PairDataPtr& pair = nullptr);
  CardDataPtr claimedCard() const;
  void showSettle();
  void backToStart();
  // Removes the seat manager's round.
  void dropRound();
  template <class Self>
  std::shared_ptr<Self> self() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }

  std::shared_ptr<SeatData> seatData_;
  bool isTing_ = false;
  bool ownsRound_ = false;  // the round was installed here, not by a table
  pf::NodePtr rowsNode_;
  std::vector<TestPlayerCardsNodePtr> rows_;
  pf::NodePtr startPanel_;
  std::vector<VKButtonPtr> modeButtons_;
  VKButtonPtr startButton_;
  pf::TextPtr remainLabel_;
  pf::EditBoxPtr delayBox_;
  VKButtonPtr delayButton_;
  pf::SpritePtr marker_;
};

}  // namespace mj
