#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four concealed kes (a triplet completed by a discard counts).
class FourAnKe : public GuoBiaoPointDataBase {
 public:
  FourAnKe();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
