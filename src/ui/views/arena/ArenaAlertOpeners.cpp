/*
 * Opens each arena dialog through the alert root layer it was given, which must outlive this
 * object because only a reference is held. Most openers just pass an alert id; two also hand over
 * data. The root layer's result is returned as it comes.
 */
#include "ui/views/arena/ArenaAlertOpeners.h"

#include "services/configs/AlertIdConfig.h"

namespace mj {

NormalAlertLayerPtr ArenaAlertOpeners::showArenaHasNoDoneGameAlert(const pf::Table& roomData) {
  NormalAlertLayerPtr alert = alerts_.addAlertLayerWithConfig(AlertId::kArenaHasNoDoneGame);
  // The room data is attached after the alert has been added. The result can be null, so callers
  // should test it before use.
  if (alert) alert->setField("roomData", roomData);
  return alert;
}

NormalAlertLayerPtr ArenaAlertOpeners::showArenaRulesAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kArenaRules);
}

NormalAlertLayerPtr ArenaAlertOpeners::showArenaForceLeaveSeatAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kArenaForceLeaveSeat);
}

NormalAlertLayerPtr ArenaAlertOpeners::showArenaLeaveSeatAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kArenaLeaveSeat);
}

NormalAlertLayerPtr ArenaAlertOpeners::showArenaLeaveTeamAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kArenaLeaveTeam);
}

NormalAlertLayerPtr ArenaAlertOpeners::showArenaMatchingLeaveTeamAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kArenaMatchingLeaveTeam);
}

NormalAlertLayerPtr ArenaAlertOpeners::showArenaGameDidEndLayer() {
  return alerts_.addAlertLayerWithConfig(AlertId::kArenaGameDidEnd);
}

NormalAlertLayerPtr ArenaAlertOpeners::showArenaSeatExitAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kArenaSeatExit);
}

AlertLayerBasePtr ArenaAlertOpeners::showArenaTeamInviteAlert(const pf::Table& params, const pf::Table& data,
                                                              std::optional<std::int64_t> inviteEndTime) {
  pf::Table args = {{"data", data}};
  // The key is left out when there is no end time, so the view can tell a missing time from a time
  // of 0.
  if (inviteEndTime) args["inviteEndTime"] = *inviteEndTime;
  return alerts_.openRowView("ArenaTeamInviteAlertLayer", AlertId::kArenaInviteTeam, args, params);
}

}  // namespace mj
