#pragma once
#include <memory>

namespace mj {

class UserData;

// What a screen's top bar offers its root layer: show the player's record (or none). The profile
// bar implements it; the root layer calls it whenever the controller reloads the profile.
class ProfileBarView {
 public:
  virtual ~ProfileBarView() = default;
  virtual void resetData(const std::shared_ptr<UserData>& data) = 0;
};

}  // namespace mj
