#pragma once
#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"

namespace mj {

// The blood-flowing table's overlay: the Sichuan overlay as it is, under the table's own name so
// that the table can grow its own marks.
class XLCHSeatManagerPlayerLayer : public SiChuanSeatManagerPlayerLayer {
 public:
  using SiChuanSeatManagerPlayerLayer::SiChuanSeatManagerPlayerLayer;
};

}  // namespace mj
