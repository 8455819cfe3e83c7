#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// Marks a winning tile.
class SeatHuPaiAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_table_hupai.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SeatHuPaiAnim> create() {
    auto anim = std::make_shared<SeatHuPaiAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SeatHuPaiAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
