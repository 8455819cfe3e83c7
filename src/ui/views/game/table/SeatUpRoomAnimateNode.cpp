/*
 * Supplies the look of the promotion banner and builds it, ready for play. The atlases are loaded
 * before the layout because the frames named in the look come from them.
 */
#include "ui/views/game/table/SeatUpRoomAnimateNode.h"

namespace mj {

std::string SeatUpRoomAnimateNode::levelWord(int upId) {
  // Room 23 of hall 2 is level 23 - 10 * 2 = 3.
  switch (upId) {
    case 2: return "table_up_fonts_zhongji.png";
    case 3: return "table_up_fonts_gaoji.png";
    case 4: return "table_up_fonts_jingying.png";
    case 5: return "table_up_fonts_dashi.png";
    default: return "table_up_fonts_queshen.png";
  }
}

SeatRoomBannerBase::Look SeatUpRoomAnimateNode::look(int upId) {
  Look look;
  look.atlases = {"res/anims/title_big_fire.plist", "res/anims/table_up_ui.plist"};
  look.backgroundZ = 1;
  look.heading = "table_up_fonts_gxnjr.png";
  look.headingZ = 10;
  look.levelWord = levelWord(upId);
  look.wordZ = 10;
  look.effectPattern = "title_big_fire_%02d.png";
  // Depth 5 puts the fire above the strip at 1 and behind the heading and word at 10.
  look.effectZ = 5;
  look.effectY = 60;
  // Ends in a dot because play appends kAudioFileSuffix.
  look.sound = "sound/shengchang2.";
  return look;
}

std::shared_ptr<SeatUpRoomAnimateNode> SeatUpRoomAnimateNode::create(int upId) {
  const Look banner = look(upId);
  if (!loadAtlases(banner)) return nullptr;
  auto node = LayerBase::create<SeatUpRoomAnimateNode>();
  node->initLayout(banner);
  return node;
}

}  // namespace mj
