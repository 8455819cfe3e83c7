#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "platform/render/Sprite.h"

namespace mj {

class SeatEndAlertLayerBase;

// What a result banner tells its target (the seat layer) when its animation is over.
struct SeatEndAlertLayerCallback : public virtual ViewTarget {
  virtual void settleEndAnimateDidFinished(SeatEndAlertLayerBase& banner) { (void)banner; }
};

// The short full-screen result banner shown when a hand ends, before the settlement screen. It
// swallows every touch; neither the back key nor an outside tap closes it, and closing it from
// elsewhere ends it. `play` runs the banner's animation and then `finish`, which hands over to the
// target (or, without one, removes the banner).
class SeatEndAlertLayerBase : public AlertLayerBase {
 public:
  // Glows turn towards 3600 degrees over 150 s, for as long as the banner lives.
  static constexpr float kTurnTime = 150;
  static constexpr float kTurnDegrees = 3600;
  // How long the banner holds its last picture before it finishes.
  static constexpr float kHoldTime = 1.2f;

  template <class Self>
  static std::shared_ptr<Self> create() {
    auto banner = LayerBase::create<Self>();
    banner->initLayout();
    return banner;
  }

  // Builds the banner; called once by create.
  virtual void initLayout();
  virtual void play();
  void finish();
  void close(pf::Node* sender = nullptr) override;

 protected:
  // One picture of a banner; opacity on the 0 to 255 scale.
  struct Piece {
    std::string image;
    pf::Vec2 position;
    int z = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    float scaleX = 1, scaleY = 1;
    bool additive = false;
    bool turning = false;
  };

  static pf::Vec2 centre();
  // True when every atlas is among the resources.
  static bool atlasesFound(std::initializer_list<const char*> plists);
  // Loads the atlas through the current screen, so that it is loaded once per screen.
  static void loadAtlas(const std::string& plist);
  // Plays the sound, its name completed by the platform's audio extension.
  static void playSound(const std::string& name);
  pf::SpritePtr addPiece(const Piece& piece);
  // Runs finish after the hold, on the banner itself.
  void finishAfterHold();
};

}  // namespace mj
