#pragma once
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"

namespace mj {

// The result banner when nobody won, or the own seat neither won nor paid: two halves of a banner
// slide together from the edges and bounce, a tile pops in and the word jumps into place.
class SeatEndTieAlertLayer : public SeatEndAlertLayerBase {
 public:
  static constexpr const char* kAtlas = "res/anims/draw_anim.plist";
  static constexpr const char* kWinAtlas = "res/anims/win_anim.plist";  // the tile comes from here
  static constexpr const char* kSound = "sound/p_draw.";

  void play() override;

 private:
  void showTile();
  void showGlyphs();

  pf::SpritePtr backGlow_, leftHalf_, rightHalf_, tile_, topGlow_;
  pf::SpritePtr glyphs_[4];  // two ping, then two ju
};

}  // namespace mj
