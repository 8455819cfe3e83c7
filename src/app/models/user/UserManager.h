#pragma once
#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The player's own profile. So far only the single-play bean operations, which pass straight
// through to the robot store; the profile requests come with the account screens.
class UserManager : public ManagerBase {
 public:
  // Hands the map (uid as decimal text -> {gold, wins, curWins}) to the single-play store.
  void setBeanWithDict(const pf::Table& dict);
  // The player's single-play beans.
  long long getBean();
};

}  // namespace mj
