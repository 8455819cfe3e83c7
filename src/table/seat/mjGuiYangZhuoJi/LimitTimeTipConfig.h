#pragma once
#include <vector>

namespace mj {

// The Guiyang limited-time tip: one row; the round model reads showday of the first.
struct LimitTimeTipRow {
  int id = 0;
  int interval = 0;
  int playnum = 0;
  int repetnum = 0;
  int showday = 0;
  int times = 0;
};

class LimitTimeTipConfig {
 public:
  static const std::vector<LimitTimeTipRow>& getRows() {
    static const std::vector<LimitTimeTipRow> rows = {{205, 604800, 3, 2, 3, 4}};
    return rows;
  }
};

}  // namespace mj
