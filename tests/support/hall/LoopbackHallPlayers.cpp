#include "support/hall/LoopbackHallPlayers.h"

#include <cstdio>
#include <limits>

#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/network/ProtoConfig.h"

namespace {

constexpr long long kGold = 50000;
constexpr long long kDiamonds = 500;
constexpr int kHearts = 40;
constexpr int kExperienceCard = 1002;  // 500经验卡
constexpr int kFragmentChest = 7202;   // 中级碎片宝箱
constexpr int kGuests = 3;
constexpr int kGuestsApart = 10;
constexpr int kWatch = 5;
constexpr double kInviteAfter = 8;
constexpr double kVipAfter = 20;
constexpr double kBowlAfter = 30;
// An invitation waits 10 s for its answer; the VIP raise plays its effect over the screen.
constexpr double kOfferApart = 12;
constexpr const char* kGuestNames[kGuests] = {"南风", "西风", "北风"};
constexpr int kGuestSexes[kGuests] = {mj::kMale, mj::kFemale, mj::kMale};

// A bowl of seven days, not yet activated.
pf::Table bowlOffer(std::int64_t end) {
  pf::Table days = pf::Table::array();
  for (int day = 1; day <= 7; ++day) days.push_back({{"id", day}, {"didAward", 0}, {"items", pf::Table::array({{{"id", 101}, {"count", 10000}}})}});
  return {{"gid", 522}, {"today", 1}, {"didBuy", 0}, {"endTimestamp", end}, {"awardList", days}};
}

bool betweenSeries(std::optional<int> status) {
  return status == static_cast<int>(mj::PrivateRoomStatus::kWait) || status == static_cast<int>(mj::PrivateRoomStatus::kSetting);
}

}  // namespace

static_assert(LoopbackHallPlayers::kPlayerSex == mj::kFemale);

LoopbackHallPlayers::LoopbackHallPlayers(Services services, Cast cast) : s_(services), cast_(std::move(cast)) {
  answerProfiles();
}

std::string LoopbackHallPlayers::nicknameOf(std::size_t index) {
  static const char* names[] = {"雀神", "雀圣", "雀仙", "雀侠"};
  return index < std::size(names) ? names[index] : "雀友" + std::to_string(index + 1);
}

LoopbackHallPlayers::Player* LoopbackHallPlayers::playerOf(int uid) {
  for (Player& player : players_) {
    if (player.uid == uid) return &player;
  }
  return nullptr;
}

const LoopbackHallPlayers::Player* LoopbackHallPlayers::playerOf(int uid) const {
  return const_cast<LoopbackHallPlayers*>(this)->playerOf(uid);
}

std::string LoopbackHallPlayers::nicknameOfUid(int uid) const {
  for (const Player& player : players_) {
    if (player.uid == uid) return player.nickname;
  }
  return {};
}

std::optional<double> LoopbackHallPlayers::connectedAt(int uid) const {
  for (const Player& player : players_) {
    if (player.uid == uid) return player.connectedAt;
  }
  return std::nullopt;
}

std::optional<double> LoopbackHallPlayers::guidesDoneAt(int uid) const {
  const Player* player = playerOf(uid);
  return player ? player->guidesDoneAt : std::nullopt;
}

bool LoopbackHallPlayers::canAnswer(int uid, double seconds) const {
  const Player* player = playerOf(uid);
  if (!player || !player->guidesDoneAt || !s_.server.connectionOf(uid)) return false;
  if (s_.rooms.isInARoom(uid) || s_.gold.refereeOf(uid)) return false;
  return !player->lastOfferAt || seconds - *player->lastOfferAt >= kOfferApart;
}

void LoopbackHallPlayers::offered(int uid, double seconds) {
  if (Player* player = playerOf(uid)) player->lastOfferAt = seconds;
}

void LoopbackHallPlayers::watchGuides(double seconds) {
  const auto& received = s_.server.received();
  for (; requestsRead_ < received.size(); ++requestsRead_) {
    const auto& request = received[requestsRead_];
    // A client with many events waiting sends them counted by id, in the same shape.
    const bool statistics = request.name == mj::REQUEST_EVENT || request.name == mj::REQUEST_EVENT_COUNT;
    if (!statistics || !request.record.is_object()) continue;
    Player* player = playerOf(static_cast<int>(request.record.value("uid", std::int64_t{0})));
    if (!player || player->guidesDoneAt) continue;
    const pf::Table& events = request.record.value("events", pf::Table::array());
    for (const pf::Table& event : events) {
      if (event.is_object() && event.value("id", 0) == mj::kLEGuideFinished) player->guidesDoneAt = seconds;
    }
  }
}

// A player's own record carries his VIP standing, which the VIP point push changes, and his
// experience; another player's record is his too.
pf::Table LoopbackHallPlayers::recordOf(int uid) const {
  const Player* player = nullptr;
  for (const Player& known : players_) {
    if (known.uid == uid) player = &known;
  }
  if (!player) return pf::Table();
  const auto& vip = s_.vipTasks.playerOf(player->uid);
  // A player whose gold-table round runs is named its room, so that his client takes him back to it.
  pf::Table record{{"uid", player->uid},
                   {"gold", s_.wallet.count(player->uid, mj::ItemId::kGold)}, {"nickname", player->nickname},
                   {"sex", kPlayerSex}, {"gameId", 0}, {"roomId", s_.gold.runningRoomOf(player->uid).value_or(0)},
                   {"vipLevel", vip.vipLevel}, {"vipPoint", vip.vipPoint}};
  // His level, experience and streaks as the hall keeps them.
  record.update(s_.wallet.experience().fieldsOf(player->uid));
  // What the player saved (nickname, sex, worn title, ...) stays in his record, as on the real server.
  const pf::Table& saved = s_.profile.profileOf(player->uid);
  if (saved.is_object()) {
    for (const auto& [field, value] : saved.items()) record[field] = value;
  }
  // His arena level, points and team: a client that comes back to a running match is taken to it,
  // one in a team to his team.
  if (arenaFieldsOf_) record.update(arenaFieldsOf_(player->uid));
  if (record.contains("teamId") && record.value("roomId", 0) == 0) record["roomId"] = record["teamRoomId"];
  return record;
}

void LoopbackHallPlayers::answerProfiles() {
  const auto profile = [this](const testsupport::LoopbackGameServer::Received& request) {
    const int asker = static_cast<int>(request.uid.value_or(0));
    pf::Table answer = recordOf(request.record.value("uid", asker));
    if (!answer.is_object()) return pf::Table{{"code", 200}};
    answer["code"] = 200;
    return answer;
  };
  s_.server.setAnswerer(mj::REQUEST_USER_SELF_INFO, profile);
  s_.server.setAnswerer(mj::REQUEST_USER_INFO, profile);
}

void LoopbackHallPlayers::welcome(const testsupport::LoopbackAccounts::Account& account, Arrival arrival) {
  // The world's people all have uids of 31 bits: a larger one is never cut into another's.
  if (account.uid > std::numeric_limits<int>::max() || account.uid <= 0) {
    std::printf("a player kept from the last run with uid %lld (device %s): his account logs in, but the hall's world "
                "is for uids up to %d only\n",
                static_cast<long long>(account.uid), account.device.c_str(), std::numeric_limits<int>::max());
    std::fflush(stdout);
    return;
  }
  const int uid = static_cast<int>(account.uid);
  const std::size_t index = players_.size();
  Player& player = players_.emplace_back();
  player.uid = uid;
  player.nickname = nicknameOf(index);
  player.kept = arrival == kKept;
  player.logins = std::make_unique<testsupport::LoginWatch>(s_.server, uid);
  const std::int64_t now = cast_.serverTime();
  // Red envelopes: 6.88 yuan and one withdrawal under way.
  s_.redEnvelopes.setAccount(uid, {.red = 688, .withdrawals = {{.time = now, .red = 1000, .status = 0}}});
  // The profile: achievements of the first titles under way (the password is the account's).
  s_.profile.setProgress(uid, 102, {.progress = 5});
  s_.profile.setProgress(uid, 201, {.progress = 5, .done = true});
  s_.profile.setProgress(uid, 103, {.progress = 6});
  // Mails sent shortly before the player came.
  s_.messages.addMail(uid, {.id = 1, .timestamp = now - 3600, .title = "欢迎", .message = "欢迎来到雀悦麻将！"});
  s_.messages.addMail(uid, {.id = 2,
                            .timestamp = now - 600,
                            .title = "补偿",
                            .message = "服务器维护补偿，请查收<div fontcolor=#ff0000>5000金币</div>。",
                            .items = pf::Table::array({{{"id", mj::ItemId::kGold}, {"count", 5000}}})});
  // The store: goods priced in diamonds are paid from the player's bag.
  s_.bag.setCount(uid, mj::ItemId::kGold, kGold);
  s_.bag.setCount(uid, mj::ItemId::kDiamond, kDiamonds);
  // Items to use from the bag: two experience cards and a fragment chest.
  s_.bag.setCount(uid, kExperienceCard, 2);
  s_.bag.setCount(uid, kFragmentChest, 1);
  s_.activities.setTreasure(uid, 3);
  s_.signIn.setState(uid, {.signType = 0, .todaySignDay = 3});
  // The daily tasks: two to claim, one under way, one claimed; a level-1 VIP whose gift waits.
  s_.vipTasks.setPlayer(uid, {.tasks = {{1, 2, false}, {2, 5, false}, {3, 1, false}, {4, 0, false}, {5, 0, false},
                                        {6, 1, true}, {7, 3, false}, {8, 0, false}, {9, 0, false}},
                              .vipLevel = 1,
                              .vipPoint = 40});
  // Friends: two friends (one with messages waiting for a pull), one applicant, and the players.
  s_.friends.addPlayer({{"uid", uid}, {"nickname", player.nickname}, {"sex", kPlayerSex}, {"status", 0}});
  s_.friends.befriend(uid, cast_.friendUids[0]);
  s_.friends.befriend(uid, cast_.friendUids[1]);
  s_.friends.apply(cast_.friendUids[2], uid);
  s_.friends.say(cast_.friendUids[0], uid, "f1-" + std::to_string(uid), now - 120, "在吗？");
  s_.friends.say(cast_.friendUids[0], uid, "f2-" + std::to_string(uid), now - 60, "来一局");
  // The friend rooms: his own with its guests, 东家's, and every other player's.
  s_.rooms.addPlayer(uid, player.nickname, kGold, 0, kHearts);
  s_.rooms.setDiamond(uid, kDiamonds);
  s_.bag.setCount(uid, mj::ItemId::kHeart, kHearts);
  s_.rooms.setSex(uid, kPlayerSex);
  s_.rooms.setGift(uid, 30);
  s_.rooms.makeFriends(uid, cast_.host);
  std::vector<int> guests;
  for (int i = 0; i < kGuests; ++i) {
    const int guest = cast_.firstGuest + kGuestsApart * static_cast<int>(index) + i;
    s_.rooms.addPlayer(guest, kGuestNames[i], 30000, 0, kHearts);
    s_.rooms.setSex(guest, kGuestSexes[i]);
    s_.rooms.makeFriends(uid, guest);
    guests.push_back(guest);
  }
  player.guests = std::make_unique<testsupport::ScriptedPrivatePlayers>(s_.rooms, guests, cast_.actDelay);
  for (const Player& other : players_) {
    if (other.uid == uid) continue;
    s_.rooms.makeFriends(uid, other.uid);
    s_.friends.befriend(uid, other.uid);
  }
  std::printf("%s, %s (uid %d, device %s): his room %d; the hall knows %zu player%s\n",
              arrival == kKept ? "a player kept from the last run" : "a new player", player.nickname.c_str(), uid,
              account.device.c_str(), s_.rooms.roomNumberOf(uid), players_.size(), players_.size() == 1 ? "" : "s");
  std::fflush(stdout);
}

void LoopbackHallPlayers::step(double seconds) {
  watchGuides(seconds);
  for (Player& player : players_) {
    greetLogin(player, seconds);
    runTimetable(player, seconds);
    bringGuests(player, seconds);
    handOverSeat(player);
  }
}

// Every login of the player hears the system information with the relief, the sign-in and the
// tasks, a reconnection and a restarted client too; the timetable runs from the first one.
void LoopbackHallPlayers::greetLogin(Player& player, double seconds) {
  const std::optional<int> login = player.logins->newLogin();
  if (!login) return;
  if (!player.connectedAt) {
    player.connectedAt = seconds;
    if (player.kept) player.guidesDoneAt = seconds;
  }
  // One push, as a game server sends it: a second one would stand for a system information
  // without relief.
  pf::Table info = s_.messages.systemInfoFields(player.uid);
  info.update(pf::Table{{"tasks", s_.vipTasks.tasksOf(player.uid)}});
  info.update(testsupport::LoopbackSignIn::toTable(s_.signIn.stateOf(player.uid)));
  s_.relief.pushSystemInfo(*login, player.uid, info);
}

void LoopbackHallPlayers::runTimetable(Player& player, double seconds) {
  if (!player.connectedAt) return;
  // The invitation and the VIP raise count from the guide, and wait until the player can answer.
  const double sinceGuides = player.guidesDoneAt ? seconds - *player.guidesDoneAt : 0;
  if (!player.invited && sinceGuides > kInviteAfter && canAnswer(player.uid, seconds)) {
    s_.rooms.invite(cast_.host, player.uid);
    player.invited = true;
    offered(player.uid, seconds);
  }
  // A game has reached task 5 and a payment has raised the VIP level.
  if (!player.vipRaised && sinceGuides > kVipAfter && canAnswer(player.uid, seconds)) {
    const int connection = *s_.server.connectionOf(player.uid);
    s_.vipTasks.reach(connection, player.uid, 5);
    s_.vipTasks.addPoints(connection, player.uid, 60);
    player.vipRaised = true;
    offered(player.uid, seconds);
  }
  const double since = seconds - *player.connectedAt;
  if (!player.bowlGranted && since > kBowlAfter) {
    s_.packages.pushBowl(player.uid, bowlOffer(cast_.serverTime() + 3600));
    player.bowlGranted = true;
  }
}

// The guests come once the player is in his own room, and again after he left it.
void LoopbackHallPlayers::bringGuests(Player& player, double seconds) {
  const bool home = s_.rooms.positionOf(player.uid, player.uid).has_value();
  if (home && !player.home) {
    const int code = player.guests->joinByNumber(s_.rooms.roomNumberOf(player.uid));
    std::printf("%s's guests join his room: %d\n", player.nickname.c_str(), code);
    std::fflush(stdout);
  }
  player.home = home;
  player.guests->step(seconds);
}

void LoopbackHallPlayers::handOverSeat(Player& player) {
  if (!player.home || !betweenSeries(s_.rooms.statusOf(player.uid))) return;
  for (const Player& other : players_) {
    if (other.uid == player.uid || s_.rooms.positionOf(player.uid, other.uid) != kWatch) continue;
    if (!s_.server.connectionOf(other.uid)) continue;
    const std::vector<int>& guests = player.guests->getUids();
    for (std::size_t i = 0; i < guests.size(); ++i) {
      const int guest = guests[i];
      const auto position = s_.rooms.positionOf(player.uid, guest);
      if (!position || *position == kWatch) continue;
      s_.rooms.leave(guest);
      const int code = s_.rooms.movePlayer(player.uid, other.uid, *position);
      std::printf("%s stands up for %s at %s's desk: %d\n", kGuestNames[i], other.nickname.c_str(),
                  player.nickname.c_str(), code);
      std::fflush(stdout);
      return;
    }
  }
}
