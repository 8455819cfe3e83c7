/*
 * Declares a check that also accepts some hands without such a group, judged by their tiles.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// A knitted-straight group.
class KnittedStraight : public GuoBiaoPointDataBase {
 public:
  KnittedStraight();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
