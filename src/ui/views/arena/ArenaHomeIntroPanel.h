#pragma once
#include <memory>

#include "platform/render/Sprite.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"

namespace mj {

// A text panel of the arena home: a background image with a rich label over it, wrapped inside the
// image's width; the panel takes the image's size, and a text too long for it is drawn smaller.
class ArenaHomeIntroPanel : public NodeBase {
 public:
  static constexpr const char* kBackground = "#arena_intro_bg.png";
  static constexpr float kPadding = 12;
  static constexpr float kFontSize = 17;

  ArenaHomeIntroPanel();

  // {intro}: the text in rich-label markup; none changes nothing.
  void reloadView(const pf::Table& record);

  const pf::SpritePtr& getBackground() const { return background_; }
  const RichLabelPtr& getIntroLabel() const { return introLabel_; }

 private:
  pf::SpritePtr background_;
  RichLabelPtr introLabel_;
};

using ArenaHomeIntroPanelPtr = std::shared_ptr<ArenaHomeIntroPanel>;

}  // namespace mj
