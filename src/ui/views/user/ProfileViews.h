#pragma once

namespace mj {

// Registers the dialogs of the own profile: the password, account and avatar choice dialogs and
// the profile dialog itself.
class ProfileViews {
 public:
  static void registerViews();
};

}  // namespace mj
