#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Every group holds a terminal, all in one suit.
class SCAllTerminals : public SiChuanPointDataBase {
 public:
  SCAllTerminals();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
