#pragma once
#include "app/views/game/seat/OutCardsNodeBase.h"

namespace mj {

// The right discard area: 28 slots in four columns of seven beside the right hand, the columns
// leaning toward the table as they rise. Made with OutCardsNodeBase::create<RightOutCardsNode>().
class RightOutCardsNode : public OutCardsNodeBase {
 public:
  static constexpr int kColumnLength = 7;
  static constexpr float kPlaceRatio = 36.0f / 37;
  static constexpr float kPlaceHeight = 30;
  static constexpr float kColumnPitch = 54;
  static constexpr float kNearColumn = 140;

  RightOutCardsNode();
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;

 protected:
  void initState() override;
  void initPosInfo() override;
};

}  // namespace mj
