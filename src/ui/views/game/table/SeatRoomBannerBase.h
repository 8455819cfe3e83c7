#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/uikit/LayerBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// What the two room banners share: a translucent strip with a heading, the room level's word with
// an echo, an effect sprite and a sound. `play` pulses the word, holds it, fades everything out and
// removes the banner 1.65 s after the call, then calls back.
class SeatRoomBannerBase : public LayerBase {
 public:
  static constexpr float kPulseStep = 0.03f;
  static constexpr float kHoldTime = 1;
  static constexpr float kFadeTime = 0.4f;
  static constexpr float kEndTime = 1.65f;
  static constexpr int kEffectFrames = 10;
  static constexpr float kEffectFrameTime = 0.1f;

  // How one banner looks.
  struct Look {
    std::vector<std::string> atlases;
    int backgroundZ = 1;
    std::string heading;
    int headingZ = 1;
    std::string levelWord;
    int wordZ = 1;
    std::string effectPattern;  // frame names with one "%02d"
    float effectY = 0;
    int effectZ = 1;
    bool additiveEffect = false;
    std::string sound;
  };

  const pf::SpritePtr& getBottomTextImg() const { return bottomTextImg_; }
  void setBottomTextImg(const pf::SpritePtr& sprite) { bottomTextImg_ = sprite; }
  const pf::SpritePtr& getBottomGhostTextImg() const { return bottomGhostTextImg_; }
  void setBottomGhostTextImg(const pf::SpritePtr& sprite) { bottomGhostTextImg_ = sprite; }
  const pf::SpritePtr& getEffectSprite() const { return effectSprite_; }

  // Runs the banner once, removes it and then calls back.
  void play(std::function<void()> finished = nullptr);

 protected:
  // True when every atlas of the look is among the resources; then they are loaded.
  static bool loadAtlases(const Look& look);
  void initLayout(const Look& look);

 private:
  pf::SpritePtr bottomTextImg_, bottomGhostTextImg_, effectSprite_;
  std::string effectPattern_, sound_;
};

}  // namespace mj
