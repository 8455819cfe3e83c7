#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four concealed kes (a triplet completed by a discard counts).
class FourAnKe : public GuoBiaoPointDataBase {
 public:
  FourAnKe();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
