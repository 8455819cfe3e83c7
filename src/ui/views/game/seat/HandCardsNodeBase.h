#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/bag/CardBackgroundData.h"
#include "rules/mahjongLogic/CardData.h"
#include "ui/uikit/NodeBase.h"
#include "services/utils/BusPayload.h"
#include "ui/views/game/seat/CardNode.h"

namespace mj {

class HandCardsNodeBase;

// What a hand row tells its target.
struct HandCardsNodeCallback : public virtual ViewTarget {
  virtual void handCardsNodeDidFinishedDealAction(HandCardsNodeBase& row) { (void)row; }
};

// The base of a seat's hand row: 14 tile views, the last of which is the drawn tile's slot. It fills
// the row from the seat's hand (the hand sits at the end of the row, every meld freeing three slots
// at its start), picks each slot's display state from the row's stand and show wishes, deals, masks
// and greys, and plays the win effect on the drawn tile. A side's subclass sets its direction and
// eight display states, fills the slot records through the init...Info hooks, and is made with
// create<Side>(), which builds the row once the side's constructor has run.
class HandCardsNodeBase : public NodeBase {
 public:
  static constexpr int kSlotCount = 14;
  static constexpr const char* kShowHuPaiAnim = "show_hupai_anim";

  struct SlotRecord {
    float x = 0, y = 0;
    float anchorX = 0, anchorY = 0;
    std::optional<float> scale;
    std::optional<int> zorder;
    int state = 0;
  };
  using SlotRecords = std::array<SlotRecord, kSlotCount>;

  // What resetData reads; the own row reads further fields.
  struct ResetParams {
    CardDataArr handCardDataArr{};
    std::optional<int> lack{};
    bool isSurred = false;
    bool isWined = false;
    bool isEnd = false;
    bool isMingCard = false;
    bool needShow = false;
    bool isTinged = false;
    bool isHost = false;
    // The seat may discard only its drawn tile (ready declared, or a win it may not change).
    bool onlyEnableDiscardDrawCard = false;
  };

  template <class Self, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto row = std::make_shared<Self>(std::forward<Args>(args)...);
    row->build();
    return row;
  }

  // The eight display states by their names (showStandState ... drawHideFallState); absent ones take
  // the own row's states.
  explicit HandCardsNodeBase(const pf::Table& params = {});

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  const std::vector<CardNodePtr>& getCardNodeArr() const { return cardNodes_; }
  void setCardNodeArr(std::vector<CardNodePtr> views) { cardNodes_ = std::move(views); }
  const CardNodePtr& getDrawCardNode() const { return drawCardNode_; }
  void setDrawCardNode(const CardNodePtr& view) { drawCardNode_ = view; }
  std::optional<int> getLack() const { return lack_; }
  void setLack(std::optional<int> lack) { lack_ = lack; }
  bool getSelfInSeat() const { return selfInSeat_; }
  virtual void setSelfInSeat(bool flag) { selfInSeat_ = flag; }
  bool getIsPause() const { return pause_; }
  virtual void setIsPause(bool flag) { pause_ = flag; }
  bool getIsPlayingDeal() const { return dealing_; }
  void setIsPlayingDeal(bool flag) { dealing_ = flag; }
  bool getMask() const { return mask_; }
  bool getGray() const { return gray_; }
  const SlotRecords& getSlotRecords() const { return records_; }

  void initConfig();
  void initLayout();
  void updateLayout();
  virtual void resetData(const ResetParams& params);
  virtual void clear();
  virtual void playDealAction(const CardDataArr& tiles, int order = 0);
  virtual void playHideDealCards();
  void playDealActionFinished();
  void stopPlayDealAction();
  CardNodePtr getAutoOutCard(int id) const;
  virtual void setFallState();
  void updateCardState();
  void setCardBackground(const std::optional<CardBackgroundData>& record);
  virtual void setHandCardDataArr(const CardDataArr& tiles);
  void runDrawAction();
  bool isCardShowState() const { return show_; }
  void setIsCardShowState(bool flag);
  bool isCardStandState() const { return stand_; }
  void setIsCardStandState(bool flag);
  void setCardStandAndShowState(bool stand, bool show);
  void setMask(bool flag);
  void setGray(bool flag);
  void handleShowHuPaiAnim(const BusPayload& event);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  virtual void initPosInfo() {}
  virtual void initScaleInfo() {}
  virtual void initZorderInfo() {}
  virtual void initStateInfo();
  virtual std::vector<CardNodePtr> addCardNodeArrWithConfig(const SlotRecords& records);
  // The tile view of every slot; a variant may draw its own kind of tile.
  virtual CardNodePtr newCardNode(int state) const;

  SlotRecords records_;
  int showStandState_, hideStandState_, showFallState_, hideFallState_;
  int drawShowStandState_, drawHideStandState_, drawShowFallState_, drawHideFallState_;

 private:
  void build();
  bool isDrawSlot(const CardNodePtr& view) const { return view == drawCardNode_; }

  int direction_ = 0;
  std::vector<CardNodePtr> cardNodes_;
  CardNodePtr drawCardNode_;
  std::optional<int> lack_;
  bool selfInSeat_ = false;
  bool pause_ = false;
  bool dealing_ = false;
  bool stand_ = false;
  bool show_ = false;
  bool mask_ = false;
  bool gray_ = false;
};

}  // namespace mj
