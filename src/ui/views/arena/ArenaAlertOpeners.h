#pragma once
#include <cstdint>
#include <optional>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The arena's dialogs: its rules, leaving a seat or a team, the end of a game and the team invitation.
class ArenaAlertOpeners {
 public:
  explicit ArenaAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  NormalAlertLayerPtr showArenaHasNoDoneGameAlert(const pf::Table& roomData);
  NormalAlertLayerPtr showArenaRulesAlert();
  NormalAlertLayerPtr showArenaForceLeaveSeatAlert();
  NormalAlertLayerPtr showArenaLeaveSeatAlert();
  NormalAlertLayerPtr showArenaLeaveTeamAlert();
  NormalAlertLayerPtr showArenaMatchingLeaveTeamAlert();
  NormalAlertLayerPtr showArenaGameDidEndLayer();
  NormalAlertLayerPtr showArenaSeatExitAlert();
  // Without an end time the refusal counts the whole wait of a fresh invitation.
  AlertLayerBasePtr showArenaTeamInviteAlert(const pf::Table& params, const pf::Table& data,
                                             std::optional<std::int64_t> inviteEndTime);

 private:
  AlertRootLayer& alerts_;
};

}  // namespace mj
