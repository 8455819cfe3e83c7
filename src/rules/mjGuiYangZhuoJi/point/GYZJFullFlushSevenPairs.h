/*
 * Declares the hand pattern for seven pairs in one suit, tested against one decomposition at a
 * time.
 */
#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// One-suit seven pairs.
class GYZJFullFlushSevenPairs : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJFullFlushSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
