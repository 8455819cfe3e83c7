#pragma once
#include <memory>

#include "ui/uikit/LayerBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// A full-screen sub-page with a glowing title banner centred across the screen at `height` (494
// unless given): a glow drawn additively, a ribbon and the title image. Without a title image it
// shows nothing.
class SubPageLayer : public LayerBase {
 public:
  static constexpr float kDefaultHeight = 494;

  // Parameters: titleImage, height.
  explicit SubPageLayer(const pf::Table& params = pf::Table::object());

  const pf::SpritePtr& getGlow() const { return glow_; }
  const pf::SpritePtr& getRibbon() const { return ribbon_; }
  const pf::SpritePtr& getTitle() const { return title_; }

 private:
  pf::SpritePtr glow_;
  pf::SpritePtr ribbon_;
  pf::SpritePtr title_;
};

}  // namespace mj
