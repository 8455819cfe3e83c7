#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// A seat's end word at the Guiyang table: won, waiting (叫嘴) or not waiting, fading in 2 s after
// the end is first seen. A word once shown stays until cleared.
class SeatJiaoPaiFlagNode : public NodeBase {
 public:
  static constexpr float kFadeDelay = 2;
  static constexpr float kFadeTime = 0.2f;

  SeatJiaoPaiFlagNode();
  static std::shared_ptr<SeatJiaoPaiFlagNode> create() { return NodeBase::create<SeatJiaoPaiFlagNode>(); }
  static const char* frameOf(bool isJiaoZui, bool isWin);

  void setJiaoZuiFlat(bool isJiaoZui, bool isWin);
  void clear();
  const pf::SpritePtr& getSprite() const { return sprite_; }

 private:
  pf::SpritePtr sprite_;
};

}  // namespace mj
