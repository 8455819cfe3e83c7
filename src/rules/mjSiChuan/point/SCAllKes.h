/*
 * Declares the pattern that rests on the record's all-pungs flag alone.
 */
#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// All pungs.
class SCAllKes : public SiChuanPointDataBase {
 public:
  SCAllKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
