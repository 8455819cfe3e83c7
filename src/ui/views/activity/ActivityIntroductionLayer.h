#pragma once
#include "ui/views/activity/ActivityTplPage.h"

namespace mj {

// The introduction page of a server activity that is played (`isNeedPlay`): the package's
// "src/ActivityIntroductionLayer.json".
class ActivityIntroductionLayer {
 public:
  static constexpr const char* kLayout = "src/ActivityIntroductionLayer.json";
  static std::shared_ptr<ActivityTplPage> create(const pf::Table& params, const ActivityDataPtr& data) {
    return ActivityTplPage::create(kLayout, params, data);
  }
};

}  // namespace mj
