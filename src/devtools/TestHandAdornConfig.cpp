/*
 * Crosses the hand editor's list with a fixed set of adornment names, once, on the first call to
 * entries(), and keeps the pairs whose frame table loads. Later calls return a reference to the
 * same static list.
 */
#include "devtools/TestHandAdornConfig.h"

#include "services/configs/equip/FrameTable.h"
#include "devtools/TestHandConfig.h"

namespace mj {
namespace {

constexpr const char* kAdorns[] = {"jz_huangbs", "jz_lanbs", "jz_zuan", "jz_qinglong",
                                   "jz_jin",     "ws_chibang", "ws_kulou", "ws_long"};

std::vector<TestHandAdornEntry> build() {
  std::vector<TestHandAdornEntry> out;
  for (const TestHandEntry& hand : TestHandConfig::entries()) {
    TestHandAdornEntry entry{hand.savePath, hand.min, hand.max, {}};
    for (const char* name : kAdorns) {
      const auto table = FrameTable::load(hand.tablePlace + "/" + name + "/frame_config", FrameTable::Kind::Adorn);
      if (!table) continue;
      const std::string plist = table.value()->plistName;
      entry.adorn.push_back({plist, TestHandConfig::frameFormatOf(plist), hand.plistFile,
                             TestHandConfig::savePathOf(hand, name)});
    }
    // A hand for which no table loaded is left out, so entries in this list have at least one
    // adornment.
    if (!entry.adorn.empty()) out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

const std::vector<TestHandAdornEntry>& TestHandAdornConfig::entries() {
  static const std::vector<TestHandAdornEntry> list = build();
  return list;
}

}  // namespace mj
