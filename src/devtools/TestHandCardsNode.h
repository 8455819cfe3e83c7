#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "ui/views/game/seat/PairListNode.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// One table side's hand row and meld row on the table background, fed from typed texts (see
// TestCardText), placed where the side sits, with a draw-animation button and face-up, standing
// and (own side only) touch switches. A second after opening the win-tile animation is asked of the
// hand row and the meld animation of the meld row, straight, not over the bus.
class TestHandCardsNode : public TestLayerBase {
 public:
  static constexpr const char* kDrawTitle = "摸牌动画";
  static constexpr const char* kShowTitle = "是否明着";
  static constexpr const char* kStandTitle = "是否立着";
  static constexpr const char* kTouchTitle = "是否可以点击";
  static constexpr const char* kCardsTitle = "手牌列表（逗号隔开）";
  static constexpr const char* kPairsTitle = "上牌列表（逗号隔开）";
  static constexpr const char* kDefaultCards = "1,2,3,4,5";
  static constexpr const char* kDefaultPairs = "6,2;7,4;10,5";
  static constexpr float kInputWidth = 400;
  static constexpr float kAnimDelay = 1;

  // `direction`: kBottomIndex, kRightIndex, kTopIndex or kLeftIndex.
  static std::shared_ptr<TestHandCardsNode> create(int direction);
  explicit TestHandCardsNode(int direction);

  void updateCards(const std::string& text);
  void updatePairs(const std::string& text);

  int getDirection() const { return direction_; }
  const std::shared_ptr<HandCardsNodeBase>& getHandView() const { return hand_; }
  const std::shared_ptr<PairListNode>& getPairView() const { return pairs_; }
  const pf::NodePtr& getHolder() const { return holder_; }
  const VKButtonPtr& getDrawButton() const { return drawButton_; }
  const TestSwitchRow& getShowRow() const { return showRow_; }
  const TestSwitchRow& getStandRow() const { return standRow_; }
  // Empty on every side but the own one.
  const TestSwitchRow& getTouchRow() const { return touchRow_; }
  const TestInputRow& getCardsRow() const { return cardsRow_; }
  const TestInputRow& getPairsRow() const { return pairsRow_; }
  const pf::NodePtr& getHintLabel() const { return hint_; }

 protected:
  void buildContent() override;

 private:
  void makeViews();
  void placeHolder();
  void buildControls();
  void layOutColumn(const std::vector<pf::NodePtr>& column, const pf::Size& screen);
  void askForAnimations();

  int direction_;
  std::shared_ptr<HandCardsNodeBase> hand_;
  std::shared_ptr<PairListNode> pairs_;
  pf::NodePtr holder_;
  VKButtonPtr drawButton_;
  TestSwitchRow showRow_, standRow_, touchRow_;
  TestInputRow cardsRow_, pairsRow_;
  pf::NodePtr hint_;
};

}  // namespace mj
