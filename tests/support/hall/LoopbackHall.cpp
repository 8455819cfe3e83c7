#include "support/hall/LoopbackHall.h"

#include <string>
#include <vector>

#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/AchievementConfigs.h"
#include "services/network/NetCode.h"

namespace {

// People's ids: the server's robots have ids below 1000000.
constexpr int kGuests = 2000001;  // 2000001-2000003 join the first player's room, 2000011-... the second's
constexpr int kHosts = 3000001;   // 3000001 hosts, the next two sit with him
constexpr int kFriendUids[] = {4100001, 4100002, 4100003};  // two friends and an applicant
constexpr int kStranger = 4000001;
constexpr double kActDelay = 1.5;
const char* const kHostNames[] = {"东家", "白板", "红中"};
const int kHostSexes[] = {mj::kMale, mj::kFemale, mj::kMale};

// The login answers name the server as the gate; the account is each device's own.
pf::Table gateOf(const testsupport::LoopbackGameServer& server, std::int64_t startTime) {
  return {{"sysTime", startTime}, {"ip", "127.0.0.1"}, {"port", server.tcpPort()},
          {"http", server.httpPort()},          {"isGuest", true},   {"registerTime", 1500000000}};
}

// Three days of gold for coming back and a pack of goods 526, which opens once by itself.
pf::Table returningOffer(std::int64_t startTime) {
  pf::Table days = pf::Table::array();
  for (int day = 1; day <= 3; ++day) {
    days.push_back({{"id", day}, {"didAward", day == 1 ? 1 : 0}, {"items", pf::Table::array({{{"id", 101}, {"count", 5000 * (day + 1)}}})}});
  }
  return {{"today", 1}, {"endTimestamp", startTime + 3 * 86400}, {"awardList", days},
          {"chargeInfo", pf::Table::array({{{"gid", 526}, {"didBuy", 0}}})}};
}

// Marquee texts and a notice every player finds on logging in (his mails come with his world).
void fillMessages(testsupport::LoopbackMessages& messages) {
  messages.setMarquee({"欢迎来到<div fontcolor=#ffde00>雀悦麻将</div>，今晚八点有比赛！"});
  const pf::Table page = pf::Table::array({{{"text", "系统公告"}, {"size", 30}, {"align", "居中"}},
                                            {{"space", 20}},
                                            {{"text", "今晚八点起服务器维护一小时，请提前结束对局。"}}});
  messages.setNotice({{"id", 7}, {"model", 1}, {"content", page.dump()}, {"btnTitle", "知道了"}});
}

std::vector<int> hostUids() { return {kHosts, kHosts + 1, kHosts + 2}; }

}  // namespace

LoopbackHall::LoopbackHall(testsupport::LoopbackGameServer& server, Clock clock, std::int64_t startTime)
    : clock_(std::move(clock)),
      startTime_(startTime),
      accounts_(server, gateOf(server, startTime), kFirstUid),
      packages_(server, [this] { return serverTime(); }),
      relief_(server),
      redEnvelopes_(server),
      customizedSign_(server),
      dealCard_(server),
      profile_(server),
      messages_(server),
      bag_(server),
      store_(server, bag_),
      devTools_(server, &bag_, [this] { return serverTime(); }),
      activities_(server),
      packageTools_(server),
      signIn_(server),
      vipTasks_(server),
      ranks_(server),
      friends_(server),
      rooms_(server),
      wallet_(server, bag_, rooms_),
      itemUse_(server, wallet_),
      goldHall_(server, wallet_, [this](int uid) { return players_.nicknameOfUid(uid); },
                [this](int uid) {
                  const pf::Table record = players_.recordOf(uid);
                  return record.is_object() ? record.value("sex", LoopbackHallPlayers::kPlayerSex) : LoopbackHallPlayers::kPlayerSex;
                }),
      stranger_(rooms_, kStranger),
      hostTable_(rooms_, hostUids(), kActDelay),
      players_({server, messages_, relief_, signIn_, vipTasks_, packages_, redEnvelopes_, profile_, bag_, activities_, friends_,
                rooms_, wallet_, goldHall_},
               {kHosts, {kFriendUids[0], kFriendUids[1], kFriendUids[2]}, kGuests, kActDelay, [this] { return serverTime(); }}),
      arenaTeam_(server, kFirstUid, [this](int uid) { return players_.recordOf(uid); }, [this](int uid, long long gold) {
        wallet_.add(uid, pf::Table::array({{{"id", mj::ItemId::kGold}, {"count", gold}}}));
      }) {
  accounts_.setServerTime([this] { return serverTime(); });
  friends_.setRecordOf([this](std::int64_t uid) {
    return uid > 0 && uid <= std::numeric_limits<int>::max() ? players_.recordOf(static_cast<int>(uid)) : pf::Table();
  });
  // An arena table's win counts in the streak as a gold table's does (its card shows it); it gives no experience.
  arenaTeam_.setOnRoundEnded([this](int uid, bool won) { wallet_.experience().roundEnded(uid, won); });
  players_.setArenaFieldsOf([this](int uid) { return arenaTeam_.profileFields(uid); });
  ranks_.setArenaPointsOf([this](std::int64_t uid) {
    return arenaTeam_.profileFields(static_cast<int>(uid)).value("arenaPoint", 0LL);
  });
  goldHall_.setServerTime([this] { return serverTime(); });
  fillWorld();
  signIn_.setVipLevelOf([this](std::int64_t uid) { return vipTasks_.playerOf(uid).vipLevel; });
  accounts_.onNewPlayer([this](const testsupport::LoopbackAccounts::Account& account) { players_.welcome(account); });
  // A password changed in the profile is the account's: the next login takes it.
  profile_.keepPasswordsIn(accounts_.passwordBook());
  // Every answerer is in place: the claims now pay into the players' bags.
  wallet_.grantAnswersOf(testsupport::LoopbackWallet::claimMessages());
}

pf::Result<std::size_t> LoopbackHall::keepPlayersIn(const std::filesystem::path& file) {
  const auto kept = accounts_.keepIn(file);
  if (!kept) return kept;
  for (std::int64_t uid : accounts_.uids()) players_.welcome(*accounts_.accountOf(uid), LoopbackHallPlayers::kKept);
  return kept;
}

void LoopbackHall::fillWorld() {
  // The player paid 12 yuan four days ago and refused a broke offer, so on the home screen the
  // lucky bag fires 3 s after the package conditions; a returning-player offer of three days
  // opens once by itself.
  packages_.setProfile({{"totalPay", 1200}, {"countPayTimes", 1}, {"countPayDays", 1}, {"lastPay", 12},
                        {"activiteDays", 10}, {"dateLastPay", startTime_ - 4 * 86400}});
  packages_.setRefusals(10, 1);
  packages_.setWheelTurns(1);
  packages_.setReturning(returningOffer(startTime_));
  relief_.setOnPaid([this](std::int64_t uid, std::int64_t gold) {
    wallet_.add(static_cast<int>(uid), pf::Table::array({{{"id", mj::ItemId::kGold}, {"count", gold}}}));
  });
  // Red envelopes: each player's account comes with his world; a few gains for the ticker.
  for (int gain = 1; gain <= 5; ++gain) {
    redEnvelopes_.addGain({.nickname = "雀友" + std::to_string(gain), .red = 100 * gain, .time = startTime_ + gain});
  }
  // An achievement's claim pays the reward its row shows in the client.
  for (const pf::Table& row : mj::AchievementConfig().get().rows()) {
    if (row.contains("items")) profile_.setReward(row["id"].get<int>(), row["items"]);
  }
  fillMessages(messages_);
  activities_.setCode("MJ2027", pf::Table::array({{{"id", 101}, {"count", 5000}}}));
  activities_.setRefusedCode("MJ2026", mj::NetCode::USR::EXCHANGE_CODE_TIMEOUT);
  activities_.setRefusedCode("MJVIP", mj::NetCode::USR::EXCHANGE_ALRAEDY_EXCHANGE);
  packageTools_.setZhuanYunOffer(528, 0);  // the first luck-change goods: taking the gold offers it
  // The ranked match: a weekly tournament on halls 201 and 202 whose second round runs at the start.
  ranks_.fillSample(startTime_);
  ranks_.fillArenaSample(startTime_);
  friends_.addPlayer({{"uid", kFriendUids[0]}, {"nickname", "竹林"}, {"sex", 1}, {"lv", 12}, {"status", 0}});
  friends_.addPlayer({{"uid", kFriendUids[1]}, {"nickname", "梅花"}, {"sex", 0}, {"lv", 8}, {"status", 1}});
  friends_.addPlayer({{"uid", kFriendUids[2]}, {"nickname", "兰草"}, {"sex", 0}, {"lv", 3}});
  // 东家 hosts a series of two games with the two others of his desk; the stranger keeps a room.
  rooms_.setRoundOptions({2, 4, 8});
  for (int i = 0; i < 3; ++i) {
    rooms_.addPlayer(kHosts + i, kHostNames[i], 30000, 0, 40);
    rooms_.setSex(kHosts + i, kHostSexes[i]);
  }
  rooms_.addPlayer(kStranger, "发财", 30000, 0, 40);
  rooms_.setSex(kStranger, mj::kMale);
  hostRoom_ = hostTable_.hostSeries({2, 4021, 1});
  for (int uid : {kHosts + 1, kHosts + 2}) {
    rooms_.makeFriends(uid, kHosts);
    rooms_.enter(uid, kHosts);
  }
}

int LoopbackHall::strangerRoom() { return rooms_.roomNumberOf(kStranger); }

void LoopbackHall::step() {
  const double seconds = clock_();
  players_.step(seconds);
  hostTable_.step(seconds);
  stranger_.step(seconds);
  goldHall_.step(seconds);
  if (arenaTeam_.step(seconds, players_.guidesDoneAt(kFirstUid), players_.canAnswer(kFirstUid, seconds))) {
    players_.offered(kFirstUid, seconds);
  }
}
