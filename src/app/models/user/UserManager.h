#pragma once
#include <memory>
#include <optional>

#include "app/models/base/ManagerBase.h"
#include "app/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

// The player's own profile. So far the single-play bean operations, which pass straight through
// to the robot store, and the hooks the login calls; the profile requests come next.
class UserManager : public ManagerBase {
 public:
  // Hands the map (uid as decimal text -> {gold, wins, curWins}) to the single-play store.
  void setBeanWithDict(const pf::Table& dict);
  // The player's single-play beans.
  long long getBean();
  void setOldLevel(std::optional<int> level) { oldLevel_ = level; }
  std::optional<int> getOldLevel() const { return oldLevel_; }
  SendResult requestSelfInfo() { return {false, {}}; }
  std::optional<long long> getGold() const { return std::nullopt; }
  std::optional<long long> getDiamond() const { return std::nullopt; }
  std::shared_ptr<const void> getUserData() const { return nullptr; }

 private:
  std::optional<int> oldLevel_;
};

}  // namespace mj
