/*
 * Declares the pattern that rests on the record's seven-pairs flag alone.
 */
#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Seven pairs.
class SCSevenPairs : public SiChuanPointDataBase {
 public:
  SCSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
