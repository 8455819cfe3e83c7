#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// One ripple of the rain effect. Plays once on creation and removes itself.
class SiChuanXiaYuShuiWenAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_xuezhan_xiayu_shuiwen.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SiChuanXiaYuShuiWenAnim> create() {
    auto anim = std::make_shared<SiChuanXiaYuShuiWenAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SiChuanXiaYuShuiWenAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
