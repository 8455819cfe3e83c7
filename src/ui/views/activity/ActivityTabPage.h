#pragma once
#include "platform/base/Table.h"

namespace mj {

// A tab page that does more than change its visibility when the activity centre shows or leaves it.
class ActivityTabPage {
 public:
  virtual ~ActivityTabPage() = default;
  virtual void showLayer() = 0;
  virtual void hideLayer() = 0;
};

// A tab page that shows its activity's count.
class ActivityCountPage {
 public:
  virtual ~ActivityCountPage() = default;
  virtual void addActivityCount(long long change) = 0;
};

// A tab page that the activity centre asks to redraw from its model.
class ActivityTabReload {
 public:
  virtual ~ActivityTabReload() = default;
  virtual void reloadView() = 0;
};

// A full-screen details page that is told of the awards claimed on it.
class ActivityAwardPage {
 public:
  virtual ~ActivityAwardPage() = default;
  virtual void pushAwardInfo(const pf::Table& award) = 0;
};

}  // namespace mj
