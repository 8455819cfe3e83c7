#pragma once
#include "app/models/base/ManagerBase.h"
#include "app/models/room/RoomData.h"

namespace mj {

// The tutorial's manager, as far as room entry and the home screen ask it: the first-play guides
// of the variants come with the tutorial, so none is due yet; the main line's finish is kept for
// the run.
class GuideManager : public ManagerBase {
 public:
  virtual bool didNeedGuide(const RoomData& /*room*/) { return false; }
  bool isMainlineGuideFinish() const { return mainlineGuideFinish_; }
  virtual void setMainlineGuideFinish() { mainlineGuideFinish_ = true; }

 private:
  bool mainlineGuideFinish_ = false;
};

}  // namespace mj
