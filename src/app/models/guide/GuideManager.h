#pragma once
#include <optional>

#include "app/models/base/ManagerBase.h"
#include "app/models/room/RoomData.h"
#include "platform/base/Table.h"

namespace mj {

// The tutorial's progress: whether it is switched on, which steps are done and whether the main
// line is finished (or skipped), kept in the local data. The rows of the guide table form its
// lines; the variants' first-play guides come with the tutorial screens, so none is due yet.
class GuideManager : public ManagerBase {
 public:
  virtual bool didNeedGuide(const RoomData& /*room*/) { return false; }
  // The online switch of the guide for this version.
  virtual bool isOpen();
  bool isMainlineGuideFinish() const;
  // Marks every step of line 1 done and stores the main line as finished.
  virtual void setMainlineGuideFinish();
  // False for no step; true when the step lies below the line's first id plus its count of rows.
  bool isValidCurGuideStep(int line, std::optional<int> stepId) const;
  bool isDoneGuideStep(int stepId) const;
  // A step of line 1 saved as done that is the line's last finishes the main line.
  void saveGuideStepState(int line, int stepId, bool done);
  // The guide table's row of that step, or null.
  static pf::Table getGuideStep(int stepId);

 private:
  // The ids of the line's rows, in table order.
  static std::vector<int> lineSteps(int line);
};

}  // namespace mj
