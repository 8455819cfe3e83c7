#pragma once
#include "ui/uikit/AwardListBase.h"

namespace mj {

// An award as a row of lines, one point apart.
class AwardInfoNode : public AwardListBase {
 public:
  void reloadListView() override;
};

}  // namespace mj
