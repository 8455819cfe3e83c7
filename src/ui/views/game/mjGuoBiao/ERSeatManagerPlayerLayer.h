#pragma once
#include <map>
#include <memory>

#include "ui/views/game/mjGuoBiao/SeatDoubleNode.h"
#include "ui/views/game/table/SeatManagerPlayerLayer.h"

namespace mj {

// The two-player table's seat overlay: the common marks and one doubling mark by each head,
// showing how many times that seat has doubled this hand.
class ERSeatManagerPlayerLayer : public SeatManagerPlayerLayer {
 public:
  using DoubleNodePtr = std::shared_ptr<SeatDoubleNode>;
  // Where a direction's mark stands, its scale and the point of the mark that stands there.
  struct DoublePlace {
    pf::Vec2 center;
    float scale = 1;
    pf::Vec2 anchor;
  };
  static constexpr int kDoubleRootZ = 1;
  static constexpr int kDoubleNodeZ = 4;

  using SeatManagerPlayerLayer::SeatManagerPlayerLayer;
  // The common marks, then the doubling marks; called once by createFor.
  void initLayout(const Params& params) override;

  void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing) override;
  void resetSeatData(const SeatDataPtr& seatData, bool isDealing) override;

  void initDoubleNode();
  // Computed once per direction for the life of the program.
  static DoublePlace getDoubleNodeCenter(int direction);
  // Made on first use, hidden.
  DoubleNodePtr getDoubleNode(int direction);
  void resetDoubleNode(const SeatDataPtr& seatData,
                       const std::map<int, std::shared_ptr<SeatPlayerCardsData>>& handsByDirection,
                       std::optional<int> status);
  void hideDoubleNode();
  virtual DoubleNodePtr newDoubleNode(const pf::Table& params);

  const std::map<int, DoubleNodePtr>& getDoubleNodeMap() const { return doubleNodeMap_; }
  const std::map<int, DoubleNodePtr>& getDoubleNodeUidMap() const { return doubleNodeUidMap_; }

 private:
  std::map<int, DoubleNodePtr> doubleNodeMap_;
  std::map<int, DoubleNodePtr> doubleNodeUidMap_;
  pf::NodePtr doubleRootNode_;
};

}  // namespace mj
