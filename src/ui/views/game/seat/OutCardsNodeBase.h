#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/bag/CardBackgroundData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "ui/uikit/NodeBase.h"
#include "services/utils/BusPayload.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/seat/HandNodeBase.h"

namespace mj {

// The base of a seat's discard area: a fixed set of slot tile views made once and refilled from the
// seat's discards and won tiles on every reset, the bobbing last-discard flag, the win marks, the
// thrown-tile hand that carries a discard into the next free slot, and the two win effects. A side's
// subclass supplies the slot records (initConfig/initState/initPosInfo), its slot order and its
// thrown-tile hand, and is made with create<Side>(), which builds the area once the side's
// constructor has run.
class OutCardsNodeBase : public NodeBase {
 public:
  static constexpr int kDefaultSlotCount = 28;
  static constexpr const char* kShowFangPaoAnim = "show_fangpao_anim";
  static constexpr const char* kShowHuPaiAnim = "show_hupai_anim";
  static constexpr const char* kOutFlagFrame = "table_dachubs.png";

  struct SlotRecord {
    float x = 0, y = 0;
    float scale = 1;
    int zorder = 0;
    int state = 0;
    int tag = 0;
    std::optional<int> outIndex;  // which shown discard, from 1
    std::optional<int> winIndex;  // which won tile, from 1
  };
  using OutDataArr = SeatPlayerCardsData::OutDataArr;

  template <class Self, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto area = std::make_shared<Self>(std::forward<Args>(args)...);
    area->build();
    return area;
  }
  OutCardsNodeBase() = default;

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  const std::vector<CardNodePtr>& getCardNodeArr() const { return cardNodeArr_; }
  const std::vector<SlotRecord>& getInfoList() const { return infoList_; }
  const CardNodePtr& getNextOutCardNode() const { return nextOutCardNode_; }
  const CardNodePtr& getLastOutCardNode() const { return lastOutCardNode_; }
  void setLastOutCardNode(const CardNodePtr& view) { lastOutCardNode_ = view; }
  const CardNodePtr& getLastWinCardNode() const { return lastWinCardNode_; }
  // How many shown discards the last reset laid.
  int getShownOutCount() const { return shownOutCount_; }
  // When the latest-discard slot shows `tile`, empties it and makes it the next slot (the flag
  // hides), so that a throw of that discard lands there; false, changing nothing, otherwise.
  bool takeBackLastOut(const CardData& tile);
  bool getEnableBothHandMode() const { return enableBothHandMode_; }
  void setEnableBothHandMode(bool flag) { enableBothHandMode_ = flag; }
  const pf::NodePtr& getOutFlag() const { return outFlag_; }

  virtual std::shared_ptr<HandNodeBase> getHandNodeCardAnim() { return handNodeCardAnim_; }
  // Where a side's hands wait between throws, in table points: centred just beyond the side's edge.
  static pf::Vec2 getHandRestPoint(int direction, const pf::Size& handSize);
  // Missing lists count as empty; the breakpoint is for the sides' own slot order.
  virtual void resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint, bool isBeWin);
  void showOutFlag(const CardDataPtr& tile);
  void hideOutFlag();
  virtual void clear();
  void setHandNodeCardData(int skin, const std::vector<int>& adorns = {});
  virtual void setCardBackground(const std::optional<CardBackgroundData>& record);

  void handleShowFangPaoAnim(const BusPayload& event);
  void handleShowHuPaiAnim(const BusPayload& event);
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  virtual void initConfig();
  virtual void initState() {}
  virtual void initPosInfo() {}
  void initLayout();
  // Makes `count` empty records, then lets the side fill them.
  void makeRecords(int count);
  virtual std::vector<CardNodePtr> addCardNodeArrWithConfig(const std::vector<SlotRecord>& records);
  // The tile view of every slot; a variant may draw its own kind of tile.
  virtual CardNodePtr newCardNode(int state) const;
  // Sets every record's outIndex and winIndex for d discards and w won tiles; the base fills
  // discards from the first slot and won tiles from the last backwards.
  virtual void getResetInfoList(int d, int w, std::optional<int> breakpoint);
  // The order of a 30-slot area of three rows of seven and a block of three by three: discards
  // spill into the block's first two rows before the rest of the third row when the breakpoint is
  // below 21 (none or not above 0: the discard count), so won tiles keep the third row's end.
  void assignAlongBreakpoint(int d, int w, std::optional<int> breakpoint);
  // Throws may take the second hand mode only while the area is nearly empty.
  void narrowBothHandMode(int d, int w);
  // Fills the records along `order` (slot numbers from 1): discards first, won tiles from its end.
  void assignAlong(const std::vector<int>& order, int d, int w);
  // The side's thrown-tile hand, made once: it draws only the thrown tile and rests beyond the
  // side's screen edge.
  template <class Hand>
  std::shared_ptr<HandNodeBase> makeHandNodeCardAnim() {
    if (!handNodeCardAnim_) placeHandNodeCardAnim(HandNodeBase::create<Hand>({.id = 1, .isHideHand = true}));
    return handNodeCardAnim_;
  }
  void placeHandNodeCardAnim(std::shared_ptr<HandNodeBase> hand);

  std::vector<SlotRecord> infoList_;
  std::optional<CardBackgroundData> cardBackgroundData_;
  std::shared_ptr<HandNodeBase> handNodeCardAnim_;

 private:
  void build();
  void addOutFlag();

  int direction_ = 0;
  std::vector<CardNodePtr> cardNodeArr_;
  CardNodePtr nextOutCardNode_, lastOutCardNode_, lastWinCardNode_;
  int shownOutCount_ = 0;
  bool enableBothHandMode_ = false;
  pf::NodePtr outFlag_;
};

}  // namespace mj
