#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// The blood-battle effect when only the last two seats play on. Plays once on creation and removes itself.
class SiChuanXueZhanDaoDiAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_xuezhan_xzdd.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SiChuanXueZhanDaoDiAnim> create() {
    auto anim = std::make_shared<SiChuanXueZhanDaoDiAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SiChuanXueZhanDaoDiAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
