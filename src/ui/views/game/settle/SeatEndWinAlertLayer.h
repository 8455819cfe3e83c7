#pragma once
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"

namespace mj {

// The result banner when the own seat won: a wing banner and a tile pop in, sparks burst, the two
// letters of the word fly together from both sides and shake the screen.
class SeatEndWinAlertLayer : public SeatEndAlertLayerBase {
 public:
  static constexpr const char* kAtlas = "res/anims/win_anim.plist";
  static constexpr const char* kSound = "sound/p_win.";
  static constexpr const char* kShowingEvent = "settle_win_anim_showing";

  void play() override;
  // Two spark bursts at the screen's centre, under the banner.
  void showParticle();

 private:
  void showLetters();

  pf::SpritePtr backGlow_, banner_, tile_, frontGlow_;
  pf::SpritePtr letters_[4];  // outer left, outer right, inner left, inner right
};

}  // namespace mj
