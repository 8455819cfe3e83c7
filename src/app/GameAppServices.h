#pragma once
#include <optional>
#include <string>

#include "services/AppServices.h"

namespace mj {

// The application's services with the answers that reach above the services layer: the table
// (seat driver), the robots (robot scheduler) and unloading atlases through the display helpers.
// Bound at start-up.
class GameAppServices : public AppServices {
 public:
  bool getIsSingle() override;
  std::optional<int> getSeatStatus() override;
  void restoreSeatData() override;
  void stopGameAi() override;
  void startGameAi() override;
  void removePVRSpriteFrames(const std::string& plist) override;
};

}  // namespace mj
