#pragma once

namespace mj {

// The ways the player may invite to the own room, each switched on by an online parameter.
struct PrivateShareWays {
  bool wx = false;
  bool qq = false;
  bool qc = false;  // the QR code

  int count() const { return static_cast<int>(wx) + static_cast<int>(qq) + static_cast<int>(qc); }
  bool any() const { return count() > 0; }
};

}  // namespace mj
