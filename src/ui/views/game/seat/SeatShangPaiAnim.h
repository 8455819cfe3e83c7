#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// Glows behind a meld just laid.
class SeatShangPaiAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_table_pengpai.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SeatShangPaiAnim> create() {
    auto anim = std::make_shared<SeatShangPaiAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SeatShangPaiAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
