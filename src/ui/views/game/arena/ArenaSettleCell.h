#pragma once

namespace mj {

// Interim: the arena settlement row's registration until its view lands.
class ArenaSettleCell {
 public:
  static void registerClass() {}
};

}  // namespace mj
