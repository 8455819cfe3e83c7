#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/bag/CardBackgroundData.h"
#include "rules/mahjongLogic/PairData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/seat/CardNode.h"

namespace mj {

// One meld laid open: four tile views, of which a chow or pung uses three and a kong four. A
// concealed kong turns its first three tiles face down. A side's subclass places the tiles
// (initPosInfo) and passes its two display states; create<Side>() builds it after the side's
// constructor has run.
class PairNode : public NodeBase {
 public:
  static constexpr int kTileCount = 4;

  // Shared by a meld's tile records and a row's meld records.
  struct SlotRecord {
    float x = 0, y = 0;
    float anchorX = 0, anchorY = 0;
    float scale = 1;
    int zorder = 0;
    int state = 0;
  };
  using SlotRecords = std::array<SlotRecord, kTileCount>;

  template <class Self = PairNode, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto meld = std::make_shared<Self>(std::forward<Args>(args)...);
    meld->build();
    return meld;
  }
  // `showState` and `hideState`: the face-up and face-down tile states (the own side's by default).
  explicit PairNode(const pf::Table& params = {});

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  const std::vector<CardNodePtr>& getCardNodeArr() const { return cardNodeArr_; }
  void setCardNodeArr(std::vector<CardNodePtr> views) { cardNodeArr_ = std::move(views); }
  const PairDataPtr& getPairData() const { return pairData_; }
  // The very record already shown redraws nothing.
  void setPairData(const PairDataPtr& pair);
  virtual void setCardDataArr(const CardDataArr* tiles);
  int getStateWithIndex(int index) const;
  virtual void setCardBackground(const std::optional<CardBackgroundData>& record);
  const SlotRecords& getInfoList() const { return infoList_; }

 protected:
  void initConfig();
  virtual void initPosInfo() {}
  virtual void initScaleInfo();
  virtual void initZorderInfo();
  virtual void initStateInfo();
  virtual CardNodePtr newCardNode(int state) const;
  void initLayout();

  SlotRecords infoList_{};
  int showState_, hideState_;

 private:
  void build();

  int direction_ = 0;
  std::vector<CardNodePtr> cardNodeArr_;
  PairDataPtr pairData_;
};

using PairNodePtr = std::shared_ptr<PairNode>;

}  // namespace mj
