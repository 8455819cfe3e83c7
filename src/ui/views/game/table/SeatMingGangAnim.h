#pragma once
#include <memory>

#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

// The burst behind the word of an added or exposed kong.
class SeatMingGangAnim : public SeatAnimBase {
 public:
  static constexpr const char* RESOURCE_FILENAME = "res/ccs/app/anims/node_table_minggang.csb";

  // None when the layout file is missing.
  static std::shared_ptr<SeatMingGangAnim> create() {
    auto anim = std::make_shared<SeatMingGangAnim>();
    return anim->ctor() ? anim : nullptr;
  }
  SeatMingGangAnim() : SeatAnimBase(RESOURCE_FILENAME) {}
};

}  // namespace mj
