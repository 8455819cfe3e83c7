#pragma once
#include <map>
#include <memory>
#include <optional>

#include "app/views/game/table/SeatDouNode.h"
#include "app/views/game/table/SeatJiaoPaiFlagNode.h"
#include "app/views/game/table/SeatManagerPlayerLayer.h"

namespace mj {

class SeatPlayerCardsData;

// The Guiyang seat overlay: the common marks, each seat's kong beans during play and its end word
// once the hand is over. A deal clears both.
class GYZJSeatManagerPlayerLayer : public SeatManagerPlayerLayer {
 public:
  using HandsByDirection = std::map<int, std::shared_ptr<SeatPlayerCardsData>>;
  // Where a seat's node stands: its point, the node's anchor there and its scale.
  struct Place {
    pf::Vec2 at;
    pf::Vec2 anchor;
    float scale = 1;
  };
  static constexpr int kRootZ = 2;

  using SeatManagerPlayerLayer::SeatManagerPlayerLayer;
  void initLayout(const Params& params) override;
  void setIsDealing(bool isDealing) override;
  void resetSeatData(const SeatDataPtr& seatData, bool isDealing) override;

  static Place getJiaoPaiFlagNodeCenter(int direction);
  static Place getDouNodeCenter(int direction);
  std::shared_ptr<SeatJiaoPaiFlagNode> getJiaoPaiFlagNode(int direction) const;
  std::shared_ptr<SeatDouNode> getDouNode(int direction) const;

  void resetJiaoPaiFlagNode(const HandsByDirection& hands, std::optional<int> status);
  void resetDouNode(const SeatDataPtr& seatData, const HandsByDirection& hands, std::optional<int> status);

 private:
  std::map<int, std::shared_ptr<SeatJiaoPaiFlagNode>> jiaoPaiFlagNodeMap_;
  std::map<int, std::shared_ptr<SeatDouNode>> douNodeMap_;
};

}  // namespace mj
