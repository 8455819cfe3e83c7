/*
 * Keeps the bag, the private rooms and the player's client in agreement on balances. A claim's
 * answerer is wrapped so that the award lines of a 200 answer go to `add`, which writes the bag,
 * then the rooms, and last sends one push for all lines. Changes that start in the rooms go the
 * other way and set the bag's total alone.
 */
#include "support/hall/LoopbackWallet.h"

#include <algorithm>
#include <map>

#include "platform/base/TableReader.h"
#include "services/configs/ItemIdConfig.h"
#include "services/network/ProtoConfig.h"

namespace testsupport {

using pf::TableReader;

namespace {

constexpr int kOk = 200;
constexpr const char* kAwardLists[] = {"items", "vipItems", "firstItems"};

// The changes of the lines, summed by id.
std::map<int, long long> changesOf(const pf::Table& lines) {
  std::map<int, long long> changes;
  if (!lines.is_array()) return changes;
  for (const pf::Table& line : lines) {
    const int id = TableReader::fieldOr(line, "id", 0);
    // A line without an id is dropped, and repeated ids add up: {7, 100} and {7, 50} give one
    // change of 150.
    if (id != 0) changes[id] += TableReader::fieldOr(line, "count", 0LL);
  }
  return changes;
}

}  // namespace

LoopbackWallet::LoopbackWallet(LoopbackGameServer& server, LoopbackBagScript& bag, LoopbackPrivateRoomService& rooms)
    : server_(server), bag_(bag), rooms_(rooms) {
  rooms_.setOnBalance([this](int uid, int itemId, long long total) { bag_.setCount(uid, itemId, total); });
}

const std::vector<std::string>& LoopbackWallet::claimMessages() {
  static const std::vector<std::string> names = {
      "msg_award",                      "user_get_sign_award_new",       "user_get_task_award",
      "user_get_all_task_award",        "user_vip_get_day_gift",         "user_get_achievement_award",
      "user_exchange_code",             "user_get_activity_award",       "user_get_newbie_gift",
      "treasure_award",                 "activity_tcp_oppo_get_sign_award", "friend_get_share_reward",
      "package_xingyun_get_award",      "package_jubaopen_get_sign_info", "package_huigui_get_sign_info",
      "package_fudai_open",             "package_fudai_open_again",      "package_hongfubaoxiang_open",
      "package_hongfubaoxiang_open_again"};
  return names;
}

void LoopbackWallet::add(int uid, const pf::Table& lines) {
  pf::Table totals = pf::Table::array();
  for (const auto& [id, change] : changesOf(lines)) {
    if (id == mj::ItemId::kExp) {
      experience_.gain(uid, change);
      if (change > 0) totals.push_back({{"id", id}, {"add", change}});
      continue;
    }
    const long long before = bag_.count(uid, id);
    // With 30 held, a change of -50 leaves 0, and the pushed `add` is -20, the amount really
    // taken.
    const long long after = std::max(0LL, before + change);
    bag_.setCount(uid, id, after);
    // Must follow setCount, since mirror reads the total back from the bag.
    mirror(uid, id);
    totals.push_back({{"id", id}, {"count", after}, {"add", after - before}});
  }
  if (totals.empty()) return;
  // Without a connection the balances have still changed; just the push is left out.
  if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, mj::ON_USER_ITEMS, {{"uid", uid}, {"items", totals}});
}

void LoopbackWallet::grantAnswersOf(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto answerer = server_.answererOf(name);
    if (!answerer) continue;
    // The earlier answerer is captured by value and called inside the new one, so wrapping the
    // same name twice would grant its awards twice.
    server_.setAnswerer(name, [this, answerer](const LoopbackGameServer::Received& request) {
      pf::Table answer = answerer(request);
      if (!request.uid || TableReader::fieldOr(answer, "code", 0) != kOk) return answer;
      pf::Table lines = pf::Table::array();
      for (const char* list : kAwardLists) {
        for (const pf::Table& line : TableReader::listField(answer, list)) lines.push_back(line);
      }
      // The lists go in together, so an id found in two of them is pushed as one line, and that
      // push precedes the answer's return.
      add(static_cast<int>(*request.uid), lines);
      return answer;
    });
  }
}

void LoopbackWallet::mirror(int uid, int itemId) {
  const long long total = bag_.count(uid, itemId);
  if (itemId == mj::ItemId::kGold && rooms_.goldOf(uid)) rooms_.setGold(uid, total);
  if (itemId == mj::ItemId::kDiamond && rooms_.goldOf(uid)) rooms_.setDiamond(uid, total);
  if (itemId == mj::ItemId::kHeart && rooms_.heartOf(uid)) rooms_.setHeart(uid, static_cast<int>(total));
}

}  // namespace testsupport
