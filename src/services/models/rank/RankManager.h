#pragma once

#include "services/models/base/ManagerBase.h"

namespace mj {

// Which leaderboard and ranked-match entries the screens show.
class RankManager : public ManagerBase {
 public:
  // The online table shows the rank-match panel: ranked matches are on (the online switch on and
  // the store-review switch off) and the match has seat data.
  virtual bool isNeedShowOnlineSeatRankmatchButton();
  // The arena home's leaderboard button: the ranked-match switch is on and the season board's tab
  // exists.
  virtual bool isNeedShowArenaHomeRankButton();
};

}  // namespace mj
