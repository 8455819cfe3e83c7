#include "devtools/TestHandConfig.h"

#include "services/configs/equip/FrameTable.h"

namespace mj {
namespace {

constexpr const char* kSkins[] = {"hand_default", "hand_panhh", "hand_qiangzhuang", "hand_xianxi",
                                  "hand_heishsh", "hand_mao",     "hand_jiqishou"};
constexpr const char* kSides[] = {"bottom", "left", "right", "top"};

std::vector<TestHandEntry> build() {
  std::vector<TestHandEntry> out;
  for (const char* skin : kSkins)
    for (int mode = 1; mode <= 2; ++mode)
      for (const char* side : kSides) {
        const std::string place = std::string("configs/equip/") + skin + "/mode_" + std::to_string(mode) + "/" + side;
        const auto table = FrameTable::load(place + "/hand/frame_config", FrameTable::Kind::Hand);
        if (!table) continue;
        TestHandEntry e;
        e.tablePlace = place;
        e.plistFile = table.value()->plistName;
        e.frameFormat = TestHandConfig::frameFormatOf(e.plistFile);
        e.tempPlist = std::string("default/h_default_") + side + "_" + std::to_string(mode) + ".plist";
        e.tempFormat = TestHandConfig::frameFormatOf(e.tempPlist);
        e.max = table.value()->count();
        e.width = table.value()->width;
        e.height = table.value()->height;
        e.savePath = TestHandConfig::savePathOf(e, "hand");
        out.push_back(std::move(e));
      }
  return out;
}

}  // namespace

const std::vector<TestHandEntry>& TestHandConfig::entries() {
  static const std::vector<TestHandEntry> list = build();
  return list;
}

std::string TestHandConfig::savePathOf(const TestHandEntry& entry, const std::string& part) {
  return std::string(kSaveRoot) + entry.tablePlace + "/" + part + "/" + kFileName;
}

std::string TestHandConfig::frameFormatOf(const std::string& plistFile) {
  std::string name = plistFile.substr(plistFile.find_last_of('/') + 1);
  if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0) name.resize(name.size() - 6);
  return name + "_%02d.png";
}

}  // namespace mj
