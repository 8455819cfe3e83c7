#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/bag/CardBackgroundData.h"
#include "table/seat/SeatEquipList.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "ui/views/game/seat/HandNodeBase.h"
#include "ui/views/game/seat/OutCardsNodeBase.h"
#include "ui/views/game/seat/PairListNode.h"

namespace mj {

class PlayerCardsNodeBase;

// What a seat tile area tells its target (the table screen's seat layer).
struct PlayerCardsNodeCallback : public virtual ViewTarget {
  virtual void playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase& area) { (void)area; }
  virtual void playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& area) { (void)area; }
};

// The skin a seat's equipment asks for: part 1 the hand skin (1 without one), parts 2 and 3 the
// adornments in list order.
struct HandSkin {
  std::optional<int> skin;
  std::vector<int> adorns;
  static HandSkin fromEquipList(const EquipDataArr& equips);
};

// Everything one seat shows: hand row, discard area, meld row and the seat hand that throws each
// discard wearing the seat's equipped skin. The base keeps the seat's identity and flags, forwards
// the table screen's calls to the right child, keeps both hands' skins in line with the equipment,
// and performs the throw that every side shares. A side builds its children in initLayout and does
// the full reload; it is made with create<Side>().
class PlayerCardsNodeBase : public NodeBase, public HandCardsNodeCallback {
 public:
  using Done = std::function<void()>;

  template <class Self, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto area = std::make_shared<Self>(std::forward<Args>(args)...);
    area->build();
    return area;
  }

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; }
  const std::shared_ptr<SeatPlayerCardsData>& getData() const { return data_; }
  void setData(std::shared_ptr<SeatPlayerCardsData> data) { data_ = std::move(data); }
  bool getSelfTinged() const { return selfTinged_; }
  void setSelfTinged(bool flag) { selfTinged_ = flag; }
  bool isSurrendered() const { return surrendered_; }
  void setSurrender(bool flag) { surrendered_ = flag; }
  std::optional<int> getLack() const { return lack_; }
  void setLack(std::optional<int> lack) { lack_ = lack; }
  bool getSelfInSeat() const { return selfInSeat_; }
  void setSelfInSeat(bool flag);
  bool getIsPause() const { return pause_; }
  void setIsPause(bool flag);
  std::optional<int> getShowUid() const { return showUid_; }
  void setShowUid(std::optional<int> uid) { showUid_ = uid; }
  bool getEnableDiscard() const { return enableDiscard_; }
  void setEnableDiscard(bool flag) { enableDiscard_ = flag; }
  const std::shared_ptr<HandCardsNodeBase>& getHandCardsNode() const { return handCardsNode_; }
  void setHandCardsNode(std::shared_ptr<HandCardsNodeBase> row) { handCardsNode_ = std::move(row); }
  const std::shared_ptr<PairListNode>& getPairListNode() const { return pairListNode_; }
  void setPairListNode(std::shared_ptr<PairListNode> row) { pairListNode_ = std::move(row); }
  const std::shared_ptr<OutCardsNodeBase>& getOutCardsNode() const { return outCardsNode_; }
  void setOutCardsNode(std::shared_ptr<OutCardsNodeBase> area) { outCardsNode_ = std::move(area); }
  const std::shared_ptr<HandNodeBase>& getHandNode() const { return handNode_; }
  void setHandNode(std::shared_ptr<HandNodeBase> hand) { handNode_ = std::move(hand); }
  bool getIsDiscarding() const { return isDiscarding_; }

  // The skin rule: re-dresses both hands when the seat's equipment list is another object.
  virtual void resetData(const std::shared_ptr<SeatPlayerCardsData>& data);
  void showOutFlag(const CardDataPtr& tile);
  void hideOutFlag();
  void setCardBackground(const std::optional<CardBackgroundData>& record);
  virtual void clear();
  virtual void setHandCardsNormalState();
  void setHandCardFallState();
  void playDealAction(const CardDataArr& tiles, int order);
  void handCardsNodeDidFinishedDealAction(HandCardsNodeBase& row) override;
  // The side's throw of a discard into the next free slot; `done` runs when the tile lands.
  virtual void playHandOutCardAnim(const CardDataPtr& tile, Done done);
  // Re-dresses both hands from the equipment whether or not the list changed; not during a throw.
  void updateHandAdorns();

 protected:
  virtual void initLayout(const pf::Table& params) { (void)params; }
  void build() { initLayout({}); }
  template <class View>
  struct Part {
    std::shared_ptr<View> view;
    int zorder = 0;
  };
  struct ContainerPlace {
    pf::Vec2 anchor;
    pf::Vec2 position;
    float scale = 1;
    int zorder = 0;
  };
  // Adds the discard area, then a container holding the hand row and the meld row over one frame
  // (both at its origin), sized to the hand row and placed as given; this area is their target.
  void layOutParts(Part<OutCardsNodeBase> out, Part<HandCardsNodeBase> hand, Part<PairListNode> melds,
                   const ContainerPlace& place);
  // The name in the throw's warnings ("BottomPlayerCardsNode").
  virtual const char* getViewName() const = 0;
  // The shared throw after the side's own checks: flies the tile into the next free slot. With
  // `markLast` the slot becomes the area's latest discard when the tile lands.
  void throwIntoNextSlot(const CardDataPtr& tile, Done done, bool markLast);
  // For the throw of an applied discard: when a reload ran between the discard's application and
  // its throw, the discard area shows the tile already (as many discards as the seat holds, the
  // latest this tile); it is taken back out of its slot so that the throw lands it there, once.
  bool takeBackReloadedDiscard(const CardData& tile);
  // Whether the round lets the hands be re-dressed: a round outside single play, playing or
  // choosing void suits.
  static bool isDressingRound();
  void applyHandSkin(const EquipDataArr& equips);
  // The hand row's reset record shared by the other seats (the own seat builds its own).
  HandCardsNodeBase::ResetParams makeResetParams(SeatPlayerCardsData& data) const;
  // The full reload of a side other than the own one.
  void resetOtherSide(const std::shared_ptr<SeatPlayerCardsData>& data);
  void resetOutAndPairs(SeatPlayerCardsData& data);

 private:
  int direction_ = 0;
  int uid_ = 0;
  std::shared_ptr<SeatPlayerCardsData> data_;
  bool selfTinged_ = false;
  bool surrendered_ = false;
  std::optional<int> lack_;
  bool selfInSeat_ = false;
  bool pause_ = false;
  std::optional<int> showUid_;
  bool enableDiscard_ = false;
  std::shared_ptr<HandCardsNodeBase> handCardsNode_;
  std::shared_ptr<PairListNode> pairListNode_;
  std::shared_ptr<OutCardsNodeBase> outCardsNode_;
  std::shared_ptr<HandNodeBase> handNode_;
  EquipDataArrPtr equipDataArr_;
  bool isDiscarding_ = false;
};

}  // namespace mj
