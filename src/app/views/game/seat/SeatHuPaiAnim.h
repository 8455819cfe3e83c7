#pragma once
#include <memory>

#include "app/views/game/seat/SeatAnimBase.h"

namespace mj {

// Marks a winning tile.
class SeatHuPaiAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_table_hupai.csb";

  static std::shared_ptr<SeatHuPaiAnim> create() {
    auto anim = std::make_shared<SeatHuPaiAnim>();
    anim->ctor();
    return anim;
  }
  SeatHuPaiAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
