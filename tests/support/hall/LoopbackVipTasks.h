#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's daily tasks and VIP day gift on a loopback server, per uid.
//
// Tasks: "user_get_task_info" lists the player's tasks {id, progress, done}; "user_get_task_award"
// pays a reached, unclaimed task the reward of the client's task table and marks it done (kNotReached
// or kAlreadyClaimed otherwise, without items); "user_get_all_task_award" pays every such task at once
// and names them in `ids`. `reach` sets a task to its goal and pushes "on_usr_task".
//
// VIP: "user_vip_get_day_gift_info" lists the gift of the player's level (gold, diamonds and fragment
// boxes as the level table's rule grows them) and whether it waits; "user_vip_get_day_gift" pays it
// once (kAlreadyClaimed after). `addPoints` adds VIP points, raises the level by the thresholds and
// pushes "on_usr_vip_point_change".
class LoopbackVipTasks {
 public:
  static constexpr int kNotReached = 2101;
  static constexpr int kAlreadyClaimed = 2102;

  struct Task {
    int id = 0;
    int progress = 0;
    bool done = false;
  };
  struct Player {
    std::vector<Task> tasks{};
    int vipLevel = 0;
    long long vipPoint = 0;
    bool giftWaiting = true;
  };

  explicit LoopbackVipTasks(LoopbackGameServer& server);

  void setPlayer(std::int64_t uid, Player player) { players_[uid] = std::move(player); }
  Player& playerOf(std::int64_t uid) { return players_[uid]; }
  // The tasks in the form of the info answer, also the `tasks` field of "on_user_system_info".
  pf::Table tasksOf(std::int64_t uid);
  void reach(int connection, std::int64_t uid, int id);
  void addPoints(int connection, std::int64_t uid, long long points);
  // The level that many points reach.
  static int levelFor(long long points);
  static pf::Table dayGiftOf(int level);

 private:
  pf::Table awardFor(const LoopbackGameServer::Received& request);
  pf::Table allAwardFor(const LoopbackGameServer::Received& request);
  pf::Table giftInfoFor(const LoopbackGameServer::Received& request);
  pf::Table giftFor(const LoopbackGameServer::Received& request);
  static int goalOf(int id);
  static void addItems(pf::Table& into, const pf::Table& items);

  LoopbackGameServer& server_;
  std::map<std::int64_t, Player> players_;
};

}  // namespace testsupport
