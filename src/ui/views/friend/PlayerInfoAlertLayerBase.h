#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// The player card opened from the leaderboards, as its controller sees it: the shown player's id
// (none until the player's data arrived), nickname and robot flag. The card's own face comes with
// the friends screens; until then it shows nothing. It opens on the dialog stack like any dialog.
class PlayerInfoAlertLayerBase : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;

  virtual std::optional<std::int64_t> getUid() const { return std::nullopt; }
  virtual std::string getNickname() const { return {}; }
  virtual bool getIsRobot() const { return false; }
  // Closes the card; without animation it is gone at once.
  void hide(bool animated) override;
};

}  // namespace mj
