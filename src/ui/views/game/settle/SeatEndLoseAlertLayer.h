#pragma once
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"

namespace mj {

// The result banner when the own seat paid: the banner grows in, the word settles and a copy of it
// swells and fades behind a turning glow.
class SeatEndLoseAlertLayer : public SeatEndAlertLayerBase {
 public:
  static constexpr const char* kAtlas = "res/anims/lost_anim.plist";
  static constexpr const char* kSound = "sound/p_lose.";

  void play() override;

 private:
  void showText();

  pf::SpritePtr glow_, banner_, text_, echo_;
};

}  // namespace mj
