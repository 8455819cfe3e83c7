/*
 * Answers requests about tasks and the daily VIP gift from the player record playerOf returns,
 * with task goals and items read from the task table. A test moves a player on with reach(), which
 * fills a task, and addPoints(), which raises points and level; both push the news to the given
 * connection. A task can be claimed once its progress reaches the goal, and done then blocks a
 * second claim, as clearing giftWaiting does for the gift.
 */
#include "support/hall/LoopbackVipTasks.h"

#include <algorithm>
#include <array>

#include "services/configs/fromExcel/TaskConfig.h"
#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

// Must stay ascending, as levelFor stops at the first threshold not reached.
constexpr std::array<long long, 8> kThresholds{30, 80, 400, 1000, 3000, 10000, 20000, 40000};

std::int64_t uidOf(const LoopbackGameServer::Received& request) {
  return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
}

const pf::Table* rowOf(int id) { return mj::TaskConfig().get().find(id); }

}  // namespace

LoopbackVipTasks::LoopbackVipTasks(LoopbackGameServer& server) : server_(server) {
  server.setAnswerer("user_get_task_info", [this](const LoopbackGameServer::Received& r) {
    return pf::Table{{"code", 200}, {"tasks", tasksOf(uidOf(r))}};
  });
  server.setAnswerer("user_get_task_award", [this](const LoopbackGameServer::Received& r) { return awardFor(r); });
  server.setAnswerer("user_get_all_task_award", [this](const LoopbackGameServer::Received& r) { return allAwardFor(r); });
  server.setAnswerer("user_vip_get_day_gift_info", [this](const LoopbackGameServer::Received& r) { return giftInfoFor(r); });
  server.setAnswerer("user_vip_get_day_gift", [this](const LoopbackGameServer::Received& r) { return giftFor(r); });
}

// An id without a row, or a row without maxProgress, has the goal 1.
int LoopbackVipTasks::goalOf(int id) {
  const pf::Table* row = rowOf(id);
  return row ? pf::TableReader::fieldOr(*row, "maxProgress", 1) : 1;
}

void LoopbackVipTasks::addItems(pf::Table& into, const pf::Table& items) {
  if (!items.is_array()) return;
  for (const pf::Table& item : items) into.push_back(item);
}

pf::Table LoopbackVipTasks::tasksOf(std::int64_t uid) {
  pf::Table list = pf::Table::array();
  for (const Task& task : playerOf(uid).tasks) list.push_back({{"id", task.id}, {"progress", task.progress}, {"done", task.done}});
  return list;
}

// A task the player does not have answers kNotReached, just like an unfinished one.
pf::Table LoopbackVipTasks::awardFor(const LoopbackGameServer::Received& request) {
  const int id = pf::TableReader::fieldOr(request.record, "id", 0);
  for (Task& task : playerOf(uidOf(request)).tasks) {
    if (task.id != id) continue;
    if (task.done) return {{"code", kAlreadyClaimed}};
    if (task.progress < goalOf(id)) return {{"code", kNotReached}};
    task.done = true;
    pf::Table items = pf::Table::array();
    if (const pf::Table* row = rowOf(id)) addItems(items, (*row)["items"]);
    return {{"code", 200}, {"items", items}};
  }
  return {{"code", kNotReached}};
}

// Claims what is ready in one pass; with nothing ready it still answers 200 with empty lists.
// Items are appended task by task, so an item id may occur more than once.
pf::Table LoopbackVipTasks::allAwardFor(const LoopbackGameServer::Received& request) {
  pf::Table ids = pf::Table::array();
  pf::Table items = pf::Table::array();
  for (Task& task : playerOf(uidOf(request)).tasks) {
    if (task.done || task.progress < goalOf(task.id)) continue;
    task.done = true;
    ids.push_back(task.id);
    if (const pf::Table* row = rowOf(task.id)) addItems(items, (*row)["items"]);
  }
  return {{"code", 200}, {"ids", ids}, {"items", items}};
}

void LoopbackVipTasks::reach(int connection, std::int64_t uid, int id) {
  for (Task& task : playerOf(uid).tasks) {
    if (task.id == id) task.progress = std::max(task.progress, goalOf(id));
  }
  server_.pushTo(connection, "on_usr_task", {{"id", id}});
}

// The level is the number of thresholds reached: 79 gives 1, 400 gives 3, 40000 or more gives 8.
// The size test runs first and keeps the index inside the array.
int LoopbackVipTasks::levelFor(long long points) {
  int level = 0;
  while (level < static_cast<int>(kThresholds.size()) && points >= kThresholds[static_cast<std::size_t>(level)]) ++level;
  return level;
}

// Level 1 has its own amounts, 1000 and 5; from level 2 on gold is 3000 plus 2000 per further
// level, so level 4 gives 7000 gold, 15 diamonds and 4 of id 7202.
pf::Table LoopbackVipTasks::dayGiftOf(int level) {
  if (level <= 0) return pf::Table::array();
  const long long gold = level == 1 ? 1000 : 3000 + 2000LL * (level - 2);
  const int diamonds = level == 1 ? 5 : 5 * (level - 1);
  return pf::Table::array({{{"id", 101}, {"count", gold}}, {{"id", 201}, {"count", diamonds}}, {{"id", 7202}, {"count", level}}});
}

void LoopbackVipTasks::addPoints(int connection, std::int64_t uid, long long points) {
  Player& player = playerOf(uid);
  const int before = player.vipLevel;
  player.vipPoint += points;
  // The level does not fall here, even when it was above what the points earn. From 70 points at
  // level 1, adding 20 gives 90 and level 2, so addVipLevel is 1.
  player.vipLevel = std::max(before, levelFor(player.vipPoint));
  server_.pushTo(connection, "on_usr_vip_point_change",
                 {{"vipLevel", player.vipLevel}, {"vipPoint", player.vipPoint}, {"addVipLevel", player.vipLevel - before},
                  {"addVipPoint", points}});
}

pf::Table LoopbackVipTasks::giftInfoFor(const LoopbackGameServer::Received& request) {
  const Player& player = playerOf(uidOf(request));
  return {{"code", 200}, {"items", dayGiftOf(player.vipLevel)}, {"hasAward", player.vipLevel > 0 && player.giftWaiting}};
}

pf::Table LoopbackVipTasks::giftFor(const LoopbackGameServer::Received& request) {
  Player& player = playerOf(uidOf(request));
  // Level 0 gets the same refusal as a gift already taken.
  if (player.vipLevel <= 0 || !player.giftWaiting) return {{"code", kAlreadyClaimed}};
  player.giftWaiting = false;
  return {{"code", 200}, {"items", dayGiftOf(player.vipLevel)}};
}

}  // namespace testsupport
