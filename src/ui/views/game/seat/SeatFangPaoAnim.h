#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// Marks the discard another player won on.
class SeatFangPaoAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_table_fangpao.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SeatFangPaoAnim> create() {
    auto anim = std::make_shared<SeatFangPaoAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SeatFangPaoAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
