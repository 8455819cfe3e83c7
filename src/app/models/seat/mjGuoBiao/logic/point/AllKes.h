#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes; the pair is free.
class AllKes : public GuoBiaoPointDataBase {
 public:
  AllKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
