#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four concealed kes (a triplet completed by a discard counts).
class FourAnKe : public GuoBiaoPointDataBase {
 public:
  FourAnKe();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
