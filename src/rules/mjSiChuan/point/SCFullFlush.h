/*
 * Declares the pattern that rests on the record's full-flush flag alone.
 */
#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// One suit.
class SCFullFlush : public SiChuanPointDataBase {
 public:
  SCFullFlush();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
