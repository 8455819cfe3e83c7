#pragma once
#include <memory>
#include <string>

#include "services/models/activity/ActivityData.h"
#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// A page of a downloaded activity template package. Packages are data only: the page reads one
// layout file of the package folder by its full path (the folder never goes on the search paths),
// lets its pictures name only files inside the folder, fills the text nodes named after the
// activity's fields as plain text and wires the buttons of a fixed list (the award button asks for
// the activity's award). A layout that fails its check, or names a picture outside the folder, is
// a failed load: create gives none and the host shows its retry panel.
class ActivityTplPage : public pf::Node {
 public:
  static constexpr const char* kAwardButton = "btnAward";

  // {dir = the package name, size, data = the activity}; `layout` is "src/<class>.json".
  static std::shared_ptr<ActivityTplPage> create(const std::string& layout, const pf::Table& params,
                                                 const ActivityDataPtr& data);
  const ActivityDataPtr& getData() const { return data_; }
  // Adds a pushed count (or -1 after a deduction) to the page's record, not below 0.
  void addActivityCount(long long count);
  void reloadView();
  // Shows a fresher record of the same activity.
  void reloadView(const ActivityDataPtr& record);

 private:
  static bool localizeImages(pf::Table& node, const std::string& folder);
  void fillTexts(pf::Node& node);
  void wireButtons(pf::Node& node);

  ActivityDataPtr data_;
};

}  // namespace mj
