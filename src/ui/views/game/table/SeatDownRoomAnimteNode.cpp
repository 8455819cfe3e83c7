/*
 * Fills in the look of the level-down banner and hands it to the shared banner base, which loads
 * the atlases and lays the node out.
 */
#include "ui/views/game/table/SeatDownRoomAnimteNode.h"

namespace mj {

std::string SeatDownRoomAnimteNode::levelWord(int downId) {
  switch (downId) {
    case 2: return "table_down_fonts_zhongji.png";
    case 3: return "table_down_fonts_gaoji.png";
    case 4: return "table_down_fonts_jingying.png";
    case 5: return "table_down_fonts_dashi.png";
    default: return "table_down_fonts_chuji.png";
  }
}

SeatRoomBannerBase::Look SeatDownRoomAnimteNode::look(int downId) {
  Look look;
  look.atlases = {"res/anims/table_down.plist", "res/anims/table_down_ui.plist"};
  look.backgroundZ = 2;
  look.heading = "table_down_fonts_nyjz.png";
  look.headingZ = 2;
  look.levelWord = levelWord(downId);
  look.wordZ = 2;
  look.effectPattern = "table_down_leidian_%02d.jpg";
  // The effect lies at 1, under the background, heading and word at 2.
  look.effectZ = 1;
  look.effectY = 180;
  look.additiveEffect = true;
  look.sound = "sound/jiangchang.";
  return look;
}

std::shared_ptr<SeatDownRoomAnimteNode> SeatDownRoomAnimteNode::create(int downId) {
  const Look banner = look(downId);
  // The atlases must be loaded before the layout uses their frames; on failure no node is built.
  if (!loadAtlases(banner)) return nullptr;
  auto node = LayerBase::create<SeatDownRoomAnimteNode>();
  node->initLayout(banner);
  return node;
}

}  // namespace mj
