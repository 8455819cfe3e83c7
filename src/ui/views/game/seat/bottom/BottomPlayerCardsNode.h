#pragma once
#include <memory>
#include <optional>

#include "ui/views/game/seat/PlayerCardsNodeBase.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"

namespace mj {

class BottomOutCardsNode;
class BottomPairListNode;

// What the own seat asks of its target on every own discard, besides the row's forwarded calls.
struct BottomPlayerCardsNodeCallback : public virtual ViewTarget {
  virtual void hideActionMenu() {}
  virtual void hideGroupNode() {}
};

// The own seat's tiles, where a touch becomes a game action: the discard chosen on the own hand row
// is thrown by the animated hand and, when the throw ends, sent to the seat manager as a discard or
// a ready-declaration discard numbered when the throw began. It also throws the discards made for
// the player, keeps the will-ting and will-kong flags, and keeps the void-suit counter and tip.
// Made with PlayerCardsNodeBase::create<BottomPlayerCardsNode>().
class BottomPlayerCardsNode : public PlayerCardsNodeBase, public BottomHandCardsNodeCallback {
 public:
  static constexpr int kLackTipId = 501;
  static constexpr int kMaxOutLackCount = 2;
  static constexpr const char* kOutLackCardNum = "outLackCardNum";
  static constexpr const char* kDiscardTutorial = "discard";  // in the tutorial table: the hint was followed
  static constexpr int kDiscardTutorialDepth = 86;
  static constexpr float kDiscardTutorialY = 150;

  BottomPlayerCardsNode();

  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;
  void clear() override;
  void setHandCardsNormalState() override;
  void setSelectedCardNode(const CardNodePtr& view);
  void showTingTips();
  bool getIsWillTing() const { return isWillTing_; }
  void setIsWillTing(bool flag) { isWillTing_ = flag; }
  bool getIsWillGang() const { return isWillGang_; }
  void setIsWillGang(bool flag) { isWillGang_ = flag; }
  void playHandOutCardAnim(const CardDataPtr& tile, Done done) override { playHandOutCardAnim(tile, std::move(done), false); }
  // `taken`: the tile has already left the row (an own discard); else the row gives it up here.
  void playHandOutCardAnim(const CardDataPtr& tile, Done done, bool taken);
  BottomHandCardsNode* getBottomHandCardsNode() const;
  // The tapping-hand hint over the own hand, shown while a discard is due until the first one.
  void updateDiscardTutorial();
  void showDiscardTutorial();
  void hideDiscardTutorial();
  const pf::NodePtr& getDiscardTutorial() const { return discardTutorial_; }

  void handCardsNodeDidSelectedCard(BottomHandCardsNode& row, const CardNodePtr& view) override;
  void handCardsNodeDidClickedCard(BottomHandCardsNode& row, const CardNodePtr& view) override;
  void handCardsNodeDidSelectedDiscard(BottomHandCardsNode& row, const CardNodePtr& view) override;
  void handCardsNodeDidClickedTing(BottomHandCardsNode& row) override;

 protected:
  void initLayout(const pf::Table& params) override;
  const char* getViewName() const override { return "BottomPlayerCardsNode"; }
  // The views a variant's own seat replaces.
  virtual std::shared_ptr<OutCardsNodeBase> getBottomOutCardsNodeClass();
  virtual std::shared_ptr<HandCardsNodeBase> getBottomHandCardsNodeClass();
  virtual std::shared_ptr<PairListNode> getBottomPairListNodeClass();

 private:
  void countLackDiscard(const CardDataPtr& tile);
  // The discard's request, sent when its throw has landed.
  void sendDiscard(int kind, const CardDataPtr& tile, int number);
  // The applied discard is the own one thrown already; forgets it then.
  bool isOwnThrowApplied(const CardData& tile);

  bool isWillTing_ = false;
  bool isWillGang_ = false;
  bool benjuIsOutLack_ = false;
  // The own discard thrown and asked for: its action number and tile. The table plays the applied
  // discard's throw again, which for this one has already landed.
  struct Thrown {
    int number;
    int tileId;
  };
  std::optional<Thrown> thrown_;
  pf::NodePtr discardTutorial_;
};

}  // namespace mj
