#pragma once
#include <memory>

#include "services/models/arena/ArenaLevelData.h"
#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// One arena level badge: the level icon with a glow over it, the small icon above the centre and
// the title frame below. Until the first reload it shows level 3's images.
class ArenaHomeLevelCell : public NodeBase {
 public:
  static constexpr float kWidth = 300;
  static constexpr float kHeight = 300;
  static constexpr const char* kGlowImage = "#arena_icon_glow.png";
  static constexpr float kSmallIconY = 95;
  static constexpr float kTitleFrameY = -105;

  ArenaHomeLevelCell();

  // A none record changes nothing. With gray set the badge turns grey exactly when the level is
  // not reached; without it the grey state is left as it is.
  void reloadView(const ArenaLevelData* data, bool gray = false);

  const pf::SpritePtr& getIcon() const { return icon_; }
  const pf::SpritePtr& getSmallIcon() const { return smallIcon_; }
  const pf::SpritePtr& getTitleFrame() const { return titleFrame_; }

 private:
  pf::SpritePtr icon_;
  pf::SpritePtr smallIcon_;
  pf::SpritePtr titleFrame_;
};

using ArenaHomeLevelCellPtr = std::shared_ptr<ArenaHomeLevelCell>;

}  // namespace mj
