/*
 * Declares a pattern that can count more than once per hand, hence the count method beside the
 * plain check.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// 1-2-3 and 7-8-9 of one suit.
class TwoTerminalChows : public GuoBiaoPointDataBase {
 public:
  TwoTerminalChows();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj::reference
