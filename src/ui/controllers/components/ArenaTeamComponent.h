#pragma once
#include "ui/controllers/components/ControllerComponent.h"

namespace mj {

// The arena teams seen from a screen: the invitations into a team (shown on whichever screen is up,
// or refused for the player when he cannot take them) and the answers to joining one, which take
// the player to the team lobby or the running arena table. Attached to every controller.
class ArenaTeamComponent : public ControllerComponent {
 public:
  static constexpr float kArenaRestoreDelay = 0.5f;

  ArenaTeamComponent() : ControllerComponent("ArenaTeamComponent") {}

  // Replays the arena invitations that arrived while no screen could show them, in their order.
  void checkArenaInvite();

  void initEventListener() override;
  // An invitation the player cannot take now, or for a room the client does not know, is refused
  // without asking him.
  void handleOnArenaInviteTeam(const BusPayload& msg);
  void handleArenaDealInviteTeam(const BusPayload& msg);
  void handleArenaEnterTeam(const BusPayload& msg);
  void handleIsAtGameArenaing(const BusPayload& msg);

 private:
  // Where an accepted arena-team entry takes the player: the running arena table, the team lobby,
  // home without a profile, or the arena home when his gold is below the room's base.
  void arenaTeamEntered(bool invite);
};

}  // namespace mj
