#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The online-count badge under a hall's name in the room picker: "在线：" in glyph pictures, the
// count in digit pictures ("- -" for a negative count) and "人". The single-play form shows the
// four glyphs of "单机模式" in the same manner.
class HallOnlineNumNode : public NodeBase {
 public:
  static constexpr float kCharSpacing = 1;

  HallOnlineNumNode() { setAnchorPoint(pf::Vec2(0.5f, 0.5f)); }

  // {num}: the count to show.
  void reloadData(const pf::Table& params);
  void showSingleMode();

  // The atlas frames of the count's glyphs in order; a negative count has the text " - - " in their
  // middle, marked here by an empty name.
  static std::vector<std::string> glyphsOf(int num);
  static std::vector<std::string> singleModeGlyphs();

 private:
  void layOut(const std::vector<std::string>& glyphs);
};
using HallOnlineNumNodePtr = std::shared_ptr<HallOnlineNumNode>;

}  // namespace mj
