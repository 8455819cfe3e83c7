#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// "胡牌" at a seat that has won and left the hand; the word fades in 2 s after each show.
class SeatWinEndFlagNode : public NodeBase {
 public:
  static constexpr const char* kWordFrame = "#table_word_hupai.png";
  static constexpr float kShowDelay = 2;
  static constexpr float kFadeTime = 0.2f;

  static std::shared_ptr<SeatWinEndFlagNode> create();
  SeatWinEndFlagNode();

  // The word, made (transparent, fading in after the delay) when there is none.
  const pf::SpritePtr& getSprite();
  // Nothing changes while the mark is already shown.
  SeatWinEndFlagNode& show();
  // Drops the word, so that the next show waits and fades again.
  SeatWinEndFlagNode& hide();
  void clear() { hide(); }

 private:
  pf::SpritePtr sprite_;
};

}  // namespace mj
