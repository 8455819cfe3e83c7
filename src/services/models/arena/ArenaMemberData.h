#pragma once
#include <memory>
#include <vector>

#include "services/models/user/UserData.h"
#include "platform/base/Table.h"

namespace mj {

// A member of an arena team: the player record of the team answers.
class ArenaMemberData : public UserData {
 public:
  using UserData::UserData;
  const char* getClassName() const override { return "ArenaMemberData"; }
};

using ArenaMemberDataPtr = std::shared_ptr<ArenaMemberData>;
using ArenaMemberDataArr = std::vector<ArenaMemberDataPtr>;

}  // namespace mj
