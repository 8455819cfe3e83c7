#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// The burst behind the concealed-kong word.
class SeatAnGangAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_table_angang.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SeatAnGangAnim> create() {
    auto anim = std::make_shared<SeatAnGangAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SeatAnGangAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
