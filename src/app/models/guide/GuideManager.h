#pragma once
#include <optional>

#include "app/configs/fromExcel/GameTypeGuideConfig.h"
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
  // The illustrated guide of a variant (its row of the variant-guide table), none without one.
  virtual std::optional<pf::Table> getGameTypeGuideConfigById(int gameType) const {
    const pf::Table* row = GameTypeGuideConfig().get().find(gameType);
    return row ? std::optional<pf::Table>(*row) : std::nullopt;
  }

 private:
  bool mainlineGuideFinish_ = false;
};

}  // namespace mj
