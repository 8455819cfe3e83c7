#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// The wind played in the middle of the table for an exposed kong. Plays once on creation and removes itself.
class SiChuanGuaFengAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_xuezhan_gfeng.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SiChuanGuaFengAnim> create() {
    auto anim = std::make_shared<SiChuanGuaFengAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SiChuanGuaFengAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
