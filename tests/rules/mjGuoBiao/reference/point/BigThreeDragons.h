/*
 * Declares a pattern that asks for three dragon kes and leaves the other groups free.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Three dragon kes.
class BigThreeDragons : public GuoBiaoPointDataBase {
 public:
  BigThreeDragons();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
