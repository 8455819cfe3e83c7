/*
 * Declares a stateless rule whose isMatch only reads the hand it is given.
 */
#pragma once
#include "app/models/seat/mjSiChuan/logic/SiChuanPointDataBase.h"

namespace mj {

// Seven pairs.
class SCSevenPairs : public SiChuanPointDataBase {
 public:
  SCSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
