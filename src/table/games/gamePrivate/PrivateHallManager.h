#pragma once
#include <optional>

#include "services/models/base/ManagerBase.h"

namespace mj {

// The state of the player's own private room.
enum class PrivateRoomStatus { kFirstTime = 0 };

// The private hall. Not built yet: it holds only the own room's state that the hall's top bar
// reads, none until the hall reports it.
class PrivateHallManager : public ManagerBase {
 public:
  std::optional<int> getStatus() const { return status_; }
  void setStatus(std::optional<int> status) { status_ = status; }

 private:
  std::optional<int> status_;
};

}  // namespace mj
