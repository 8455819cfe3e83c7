#pragma once
#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"

namespace mj {

// The crazy blood battle table's seat overlay: the Sichuan overlay as it is.
class FKXZSeatManagerPlayerLayer : public SiChuanSeatManagerPlayerLayer {
 public:
  using SiChuanSeatManagerPlayerLayer::SiChuanSeatManagerPlayerLayer;

 protected:
  friend class SeatManagerPlayerLayer;  // createFor builds the layout
  void initLayout(const Params& params) override;
};

}  // namespace mj
