#pragma once
#include "ui/views/activity/ActivityTplPage.h"

namespace mj {

// The template page of a server activity: the package's "src/ActivityTemplateLayer.json".
class ActivityTemplateLayer {
 public:
  static constexpr const char* kLayout = "src/ActivityTemplateLayer.json";
  static std::shared_ptr<ActivityTplPage> create(const pf::Table& params, const ActivityDataPtr& data) {
    return ActivityTplPage::create(kLayout, params, data);
  }
};

}  // namespace mj
