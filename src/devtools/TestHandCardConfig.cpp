/*
 * Derives the tile editor's list from the hand editor's, one entry each in the same order, built
 * on the first call and then kept.
 */
#include "devtools/TestHandCardConfig.h"

#include "devtools/TestHandConfig.h"

namespace mj {

const std::vector<TestHandCardEntry>& TestHandCardConfig::entries() {
  static const std::vector<TestHandCardEntry> list = [] {
    std::vector<TestHandCardEntry> out;
    for (const TestHandEntry& hand : TestHandConfig::entries())
      out.push_back({hand.savePath, hand.tempPlist, hand.min, hand.max, TestHandConfig::savePathOf(hand, "card")});
    return out;
  }();
  return list;
}

}  // namespace mj
