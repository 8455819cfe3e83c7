#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// The rain played in the middle of the table for a concealed kong. On every frame while it lasts
// it drops one ripple at a random point of its "Image_1" child; the ripples go with it.
class SiChuanXiaYuAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_xuezhan_xiayu.csb";
  static constexpr const char* kRippleAreaName = "Image_1";
  static constexpr int kRippleAreaWidth = 762;
  static constexpr int kRippleAreaHeight = 340;

  // None when the layout file is missing.
  static std::shared_ptr<SiChuanXiaYuAnim> create();
  SiChuanXiaYuAnim() : SeatAnimBase(RESOURCE_FILENAME) {}

  void update(float dt) override;
};

}  // namespace mj
