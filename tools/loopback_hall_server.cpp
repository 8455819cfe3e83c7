// A loopback game server on this machine for trying the friend rooms in the desktop window: it
// answers the guest logins and the players' records, keeps the private rooms, and writes the data
// folder's network/servers.json that points the client at it. It stops by itself after the given
// minutes, 20 when none are given. It listens on the ports given (free ones otherwise), so that a
// server killed and started again with the same ports is found where the client stored it, and
// sends the heartbeat every 5 s (--help lists the options).
//   build/default/mjloopbackhall <data dir> [minutes] [--tcp-port P] [--http-port P]
//   build/default/mjclient --data-dir <data dir>
// Every device gets a player of its own: the first data folder that registers is player 1000001
// (雀神), the next 1000002 (雀圣) and so on, and a folder the server knows logs in as its own player
// again (the console names each new player and how many the server knows). A second client of the
// same server runs on a folder of its own with a copy of network/servers.json. The players are
// card friends and friends of one another: one joins another's room by its number from the hall's
// search. Each player finds the world below.
// Scripted card friends play with the player. Three sit in the room of 东家 (its number is
// printed), who invites every player 8 s after his first login and sets up a series of two games,
// each paying his share, once the desk is full. Three guests of his own join the player's own room ("我的房间" in the hall) by its
// number as soon as he has entered it, agree to the series he sets up and get ready after every
// game; one of them gives his seat to another player who came to watch while no series runs. In
// the national-standard games the banker wins by his own draw: at his own room the player is the
// banker and wins with the win button. The Sichuan games (血流成河, 疯狂血战) open with the void
// suits and are played until the wall is empty: the banker and the third seat win by their own
// draws. A seat that timed out is played by the server until its owner takes it back ("取消托管").
// 发财, a stranger, keeps a room of his own (its number is printed): found by the hall's
// search, an application to enter it is accepted 2 s later, and the notice offers the way in.
// The store: each player holds 500 diamonds; a goods priced in diamonds is bought on this server,
// which answers and then pushes the new diamond and item totals.
// The arena: the switch is turned on in the data folder's local data (the home screen then shows
// its arena button), and 幺鸡 invites the first player into his arena team in room 5031 40 s
// after the login; 九筒 joins 5 s after the player, and all three can chat and match. A match is
// found at once against three teams of scripted opponents: the three tables play by themselves
// (the server moves every seat, the player's too), the player's 12 s after the match, one
// running payment at a team-mate's table at 20 s, that table at 45 s and the last one at 75 s, so
// there is time to watch the team-mates; the final settlement follows the last table by 3 s.
// The gift packages: the player paid 12 yuan four days ago and refused a broke offer, so on the home
// screen the lucky bag fires 3 s after the package conditions; a returning-player offer of three
// days opens once by itself, and a treasure bowl is granted 30 s after the login.
// The pictures the tables name (goods, items, sign-in days, adverts, prizes, table cloths) are drawn
// into the data folder's hall_images/ at the start and served over the HTTP port, where the
// settings point the client's downloads.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalStore.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/UserDefaultManager.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/network/NetCode.h"
#include "HallPictures.h"
#include "LoopbackHallPlayers.h"
#include "support/LoopbackAccounts.h"
#include "support/LoopbackActivities.h"
#include "support/LoopbackArenaMatchScript.h"
#include "support/LoopbackArenaService.h"
#include "support/LoopbackBagScript.h"
#include "support/LoopbackDevTools.h"
#include "support/LoopbackFriends.h"
#include "support/LoopbackDealCard.h"
#include "support/LoopbackGameServer.h"
#include "support/LoopbackHallOptions.h"
#include "support/LoopbackMessages.h"
#include "support/LoopbackPackageOffers.h"
#include "support/LoopbackPackageTools.h"
#include "support/LoopbackPrivateRoomService.h"
#include "support/LoopbackProfile.h"
#include "support/LoopbackRanks.h"
#include "support/LoopbackRedEnvelopes.h"
#include "support/LoopbackCustomizedSign.h"
#include "support/LoopbackRelief.h"
#include "support/LoopbackSignIn.h"
#include "support/LoopbackStoreScript.h"
#include "support/LoopbackVipTasks.h"
#include "support/ResourcePaths.h"
#include "support/ScriptedPrivatePlayers.h"

namespace {

constexpr const char* kSalt = "fb73bf854fd957e79e4eb54f1cbb3099";
constexpr int kUid = 1000001;  // the first player; the arena team's
// People's ids: the server's robots have ids below 1000000.
constexpr int kGuests = 2000001;  // 2000001-2000003 join the first player's room, 2000011-... the second's
constexpr int kHosts = 3000001;   // 3000001 hosts, the next two sit with him
constexpr int kFriendUids[] = {4100001, 4100002, 4100003};  // two friends and an applicant
constexpr int kStranger = 4000001;
constexpr int kArenaHost = 5000001;  // invites the player into his arena team
constexpr int kArenaMate = 5000002;  // joins that team after the player
constexpr int kArenaRoom = 5031;
constexpr auto kArenaInviteDelay = std::chrono::seconds(40);
constexpr auto kArenaMateDelay = std::chrono::seconds(5);
// After the match: the player's table, a payment at the first team-mate's, the two others' ends.
constexpr double kOwnTableAfter = 12;
constexpr double kPaymentAfter = 20;
constexpr double kFirstMateTableAfter = 45;
constexpr double kSecondMateTableAfter = 75;
constexpr double kFinalAfterLast = 3;
constexpr double kActDelay = 1.5;
constexpr auto kAnswerDelay = std::chrono::seconds(2);
const char* const kHostNames[] = {"东家", "白板", "红中"};
const int kHostSexes[] = {mj::kMale, mj::kFemale, mj::kMale};

void writeSettings(const std::filesystem::path& dataDir, int httpPort) {
  std::filesystem::create_directories(dataDir / "network");
  const pf::Table settings = {{"loginHttpIp1", "127.0.0.1"}, {"loginHttpIp2", "127.0.0.1"}, {"loginHttpPort", httpPort},
                              {"resourceHttpIp", "127.0.0.1"}, {"resourceHttpPort", httpPort}, {"signSalt", kSalt},
                              {"downloadBaseUrl", "127.0.0.1:" + std::to_string(httpPort)}};
  std::ofstream(dataDir / "network" / "servers.json") << settings.dump(2);
}

// Turns the arena switch and the ranked matches on in the data folder's local data, made as the client makes it on a
// first run (pointing at this server) when the folder has none yet.
void openArena(const std::filesystem::path& dataDir) {
  mj::buildConfig().LoginHttpIp = "127.0.0.1";
  pf::FileUtils::getInstance().setWritablePath(std::filesystem::absolute(dataDir).string() + "/");
  mj::UserDefaultManager defaults;
  bool firstRun = false;
  mj::LocalStore::Opened store = mj::LocalStore::open(mj::kUserDefaultFileName, [&] { return defaults.initLocalData(); }, firstRun);
  (*store.data)[mj::ArenaManager::kArenaOpenKey] = true;
  // The developer overrides of the online parameters open the ranked matches (the home screen's
  // ranked-match button and the leaderboards).
  (*store.data)[mj::kOpenTestConfig] = true;
  (*store.data)[mj::kTestConfig] = pf::Table{{mj::kConfigYhfOpen, "1"}};
  if (!store.state->save(*store.data)) std::fprintf(stderr, "the arena switch could not be saved\n");
}

// The arena team of 幺鸡: he invites the player a while after the login, and 九筒 follows the
// player into the team. Their match plays out on a timetable (see the top of the file).
class ArenaTeamScript {
 public:
  explicit ArenaTeamScript(testsupport::LoopbackGameServer& server) : arena_(server), match_(server) {
    arena_.addPlayer(kUid, "雀神", 50000);
    arena_.setLevel(kUid, 2, 1050, 128, 85);
    arena_.addPlayer(kArenaHost, "幺鸡", 40000);
    arena_.setLevel(kArenaHost, 3, 1120);
    arena_.addPlayer(kArenaMate, "九筒", 36000);
    for (int uid : {kUid, kArenaHost, kArenaMate}) arena_.setReady(uid, true);
    match_.plugInto(arena_, {1, kArenaRoom, 1000, 500});
  }
  void step(std::chrono::steady_clock::time_point connectedAt) {
    const auto now = std::chrono::steady_clock::now();
    if (!invited_ && now - connectedAt > kArenaInviteDelay) {
      invited_ = true;
      const int opened = arena_.enterTeam(kArenaHost, "", kArenaRoom);
      std::printf("幺鸡 opens a team: %d, invites you: %d\n", opened, arena_.invite(kArenaHost, kUid));
      std::fflush(stdout);
    }
    const auto* team = arena_.teamOf(kArenaHost);
    const bool playerIn = team && arena_.teamOf(kUid) == team;
    if (playerIn && !joinedAt_) joinedAt_ = now;
    if (joinedAt_ && !mateIn_ && now - *joinedAt_ > kArenaMateDelay) {
      mateIn_ = true;
      std::printf("九筒 joins the team: %d\n", arena_.enterTeam(kArenaMate, team ? team->teamId : "", kArenaRoom));
      std::fflush(stdout);
    }
    stepMatch(now);
  }

 private:
  enum Stage { kWaiting, kMatched, kOwnPlayed, kPaid, kFirstMatePlayed, kAllPlayed, kEnded };

  // The table (1-3) of each team member, in the team's order.
  std::vector<int> tables() const {
    std::vector<int> order;
    if (const auto* team = arena_.teamOf(kUid)) order = team->members;
    return order;
  }
  int tableOf(int uid) const {
    const auto order = tables();
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (order[i] == uid) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  double since(std::chrono::steady_clock::time_point now) const {
    return std::chrono::duration<double>(now - matchedAt_).count();
  }
  void stepMatch(std::chrono::steady_clock::time_point now) {
    if (stage_ == kWaiting || stage_ == kEnded) {
      if (match_.isRunning() && stage_ == kWaiting) {
        stage_ = kMatched;
        matchedAt_ = now;
        ownTable_ = tableOf(kUid);
        mateTables_.clear();
        for (int table = 1; table <= testsupport::LoopbackArenaMatchScript::kTables; ++table) {
          if (table != ownTable_) mateTables_.push_back(table);
        }
        std::printf("the match is found: your table %d\n", ownTable_);
        std::fflush(stdout);
      }
      if (!match_.isRunning() && stage_ == kEnded) stage_ = kWaiting;
      return;
    }
    const double t = since(now);
    if (stage_ == kMatched && t > kOwnTableAfter) {
      match_.playTable(ownTable_);
      stage_ = kOwnPlayed;
    } else if (stage_ == kOwnPlayed && t > kPaymentAfter) {
      // The first team-mate's table: he takes 600 from the opponent of the second team there.
      const int table = mateTables_[0];
      const int mate = tables()[table - 1];
      const int opponent = 9000000 + table;
      match_.realTimeSettle(table, {{mate, {600, 40600}}, {opponent, {-600, 49400}}});
      stage_ = kPaid;
    } else if (stage_ == kPaid && t > kFirstMateTableAfter) {
      match_.playTable(mateTables_[0]);
      stage_ = kFirstMatePlayed;
    } else if (stage_ == kFirstMatePlayed && t > kSecondMateTableAfter) {
      match_.playTable(mateTables_[1]);
      stage_ = kAllPlayed;
    } else if (stage_ == kAllPlayed && t > kSecondMateTableAfter + kFinalAfterLast) {
      match_.pushFinalSettle();
      stage_ = kEnded;
      std::printf("the arena has ended\n");
      std::fflush(stdout);
    }
  }

  testsupport::LoopbackArenaService arena_;
  testsupport::LoopbackArenaMatchScript match_;
  bool invited_ = false;
  std::optional<std::chrono::steady_clock::time_point> joinedAt_;
  bool mateIn_ = false;
  Stage stage_ = kWaiting;
  std::chrono::steady_clock::time_point matchedAt_;
  int ownTable_ = 1;
  std::vector<int> mateTables_;
};

// The stranger agrees to every application, each one kAnswerDelay after it came.
class StrangerHost {
 public:
  explicit StrangerHost(testsupport::LoopbackPrivateRoomService& rooms) : rooms_(rooms) {}
  void step() {
    const auto now = std::chrono::steady_clock::now();
    for (const pf::Table& application : rooms_.applicationsTo(kStranger)) {
      const int applicant = application.value("fromuid", 0);
      const auto seen = seen_.try_emplace(applicant, now).first->second;
      if (now - seen < kAnswerDelay) continue;
      std::printf("%s accepts the application of %d: %d\n", "发财", applicant, rooms_.answerApplication(kStranger, applicant, true));
      std::fflush(stdout);
      seen_.erase(applicant);
    }
  }

 private:
  testsupport::LoopbackPrivateRoomService& rooms_;
  std::map<int, std::chrono::steady_clock::time_point> seen_;
};

// Three days of gold for coming back and a pack of goods 526, new to the player.
pf::Table returningOffer() {
  pf::Table days = pf::Table::array();
  for (int day = 1; day <= 3; ++day) {
    days.push_back({{"id", day}, {"didAward", day == 1 ? 1 : 0}, {"items", pf::Table::array({{{"id", 101}, {"count", 5000 * (day + 1)}}})}});
  }
  return {{"today", 1}, {"endTimestamp", 1600000000 + 3 * 86400}, {"isTrigge", 1}, {"awardList", days},
          {"chargeInfo", pf::Table::array({{{"gid", 526}, {"didBuy", 0}}})}};
}

// The pictures the ranked match's tables name beside the client's tables: its buttons and its prizes.
std::map<std::string, std::string> rankPictures(const testsupport::LoopbackRanks& ranks) {
  std::map<std::string, std::string> names;
  for (const char* column : {"icon", "titleIcon"}) names[ranks.info.value(column, "")] = ranks.info.value("name", "");
  for (const auto& [key, tiers] : ranks.tiers) {
    for (const pf::Table& tier : tiers) names[tier.value("awardIcon", "")] = "奖品";
  }
  names.erase("");
  return names;
}

// Draws the pictures of the tables into the data folder's hall_images/ and serves them there.
HallPictures servePictures(testsupport::LoopbackGameServer& server, const testsupport::LoopbackRanks& ranks,
                           const std::filesystem::path& dataDir) {
  HallPictures pictures(rankPictures(ranks));
  const std::filesystem::path folder = dataDir / "hall_images";
  for (const std::string& failed : pictures.write(folder)) std::fprintf(stderr, "the picture %s could not be written\n", failed.c_str());
  server.servePictures(folder);
  std::printf("pictures: %zu under http %s\n", pictures.entries().size(), testsupport::LoopbackGameServer::kPictureFolder);
  return pictures;
}

// Names on the console, once each, the pictures the client asked for that no table names (they are
// answered 404).
class UnknownPictures {
 public:
  explicit UnknownPictures(const HallPictures& pictures) : pictures_(pictures) {}
  void report(const testsupport::LoopbackGameServer& server) {
    const auto& asked = server.picturesAsked();
    for (; seen_ < asked.size(); ++seen_) {
      if (pictures_.entries().contains(asked[seen_]) || !told_.insert(asked[seen_]).second) continue;
      std::printf("no picture %s: no table names it (404)\n", asked[seen_].c_str());
      std::fflush(stdout);
    }
  }

 private:
  const HallPictures& pictures_;
  std::size_t seen_ = 0;
  std::set<std::string> told_;
};

// Marquee texts and a notice every player finds on logging in (his mails come with his world).
void fillMessages(testsupport::LoopbackMessages& messages) {
  messages.setMarquee({"欢迎来到<div fontcolor=#ffde00>雀悦麻将</div>，今晚八点有比赛！"});
  const pf::Table page = pf::Table::array({{{"text", "系统公告"}, {"size", 30}, {"align", "居中"}},
                                            {{"space", 20}},
                                            {{"text", "今晚八点起服务器维护一小时，请提前结束对局。"}}});
  messages.setNotice({{"id", 7}, {"model", 1}, {"content", page.dump()}, {"btnTitle", "知道了"}});
}

// The server on the ports asked for; none, after saying why, when one of them is taken. Its
// heartbeat runs on the wall clock unless it is switched off.
std::unique_ptr<testsupport::LoopbackGameServer> listenAsAsked(const testsupport::LoopbackHallOptions& options) {
  std::unique_ptr<testsupport::LoopbackGameServer> server;
  try {
    server = std::make_unique<testsupport::LoopbackGameServer>(
        std::vector<std::string>{"127.0.0.1"}, kSalt,
        testsupport::LoopbackGameServer::Ports{options.tcpPort, options.httpPort});
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return nullptr;
  }
  if (options.heartbeatFor == 0.0) return server;
  const auto started = std::chrono::steady_clock::now();
  server->startHeartbeats([started] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); });
  return server;
}

void stopHeartbeatsWhenDue(testsupport::LoopbackGameServer& server, const testsupport::LoopbackHallOptions& options,
                           std::chrono::steady_clock::time_point start) {
  if (!server.heartbeatsOn() || !options.heartbeatFor ||
      std::chrono::steady_clock::now() - start < std::chrono::duration<double>(*options.heartbeatFor)) {
    return;
  }
  server.setHeartbeatsOn(false);
  std::printf("the heartbeat stops now (%zu sent)\n", server.heartbeatsSent());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using testsupport::LoopbackHallOptions;
  const auto parsed = LoopbackHallOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::fprintf(stderr, "%s: %s\n%s", argv[0], parsed.error().c_str(), LoopbackHallOptions::usage(argv[0]).c_str());
    return 2;
  }
  const LoopbackHallOptions& options = parsed.value();
  if (options.help) {
    std::fputs(LoopbackHallOptions::usage(argv[0]).c_str(), stdout);
    return 0;
  }
  const double minutes = options.minutes;
  testsupport::useSourceResources();
  std::unique_ptr<testsupport::LoopbackGameServer> listening = listenAsAsked(options);
  if (!listening) return 1;
  testsupport::LoopbackGameServer& server = *listening;
  // The login answers name this server as the gate; the account is each device's own.
  const pf::Table gate = {{"sysTime", 1600000000}, {"ip", "127.0.0.1"}, {"port", server.tcpPort()},
                          {"http", server.httpPort()}, {"isGuest", true}, {"registerTime", 1500000000}};
  testsupport::LoopbackAccounts accounts(server, gate, kUid);
  // The client's server clock starts at the login answer's time.
  const auto started = std::chrono::steady_clock::now();
  testsupport::LoopbackPackageOffers packages(server, [started] {
    return std::int64_t{1600000000} +
           std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
  });
  packages.setProfile({{"totalPay", 1200}, {"countPayTimes", 1}, {"countPayDays", 1}, {"lastPay", 12},
                       {"activiteDays", 10}, {"dateLastPay", 1600000000 - 4 * 86400}});
  packages.setRefusals(10, 1);
  packages.setWheelTurns(1);
  packages.setReturning(returningOffer());
  testsupport::LoopbackRelief relief(server);
  // Red envelopes: each player's account comes with his world; a few gains for the ticker.
  testsupport::LoopbackRedEnvelopes redEnvelopes(server);
  for (int gain = 1; gain <= 5; ++gain)
    redEnvelopes.addGain({.nickname = "雀友" + std::to_string(gain), .red = 100 * gain, .time = 1600000000 + gain});
  // The privilege sign-in: today's award open (the privilege switch is an online parameter).
  testsupport::LoopbackCustomizedSign customizedSign(server);
  testsupport::LoopbackDealCard dealCard(server);  // the developer deal testers
  // The profile: the set-info and password requests; the achievements under way are each player's.
  testsupport::LoopbackProfile profile(server);
  profile.setReward(102, pf::Table::array({{{"id", 101}, {"count", 2000}}, {{"id", 201}, {"count", 10}}}));
  testsupport::LoopbackMessages messages(server);
  fillMessages(messages);
  // The store: goods priced in diamonds are paid from the player's bag, which the items push reports.
  testsupport::LoopbackBagScript bag(server);
  testsupport::LoopbackStoreScript store(server, bag);
  // The developer tools' messages: the server clock, item adjusting, the HTTP protocol tests.
  testsupport::LoopbackDevTools devTools(server, &bag, [] { return static_cast<std::int64_t>(std::time(nullptr)); });
  testsupport::LoopbackActivities activities(server);
  activities.setCode("MJ2027", pf::Table::array({{{"id", 101}, {"count", 5000}}}));
  activities.setRefusedCode("MJ2026", mj::NetCode::USR::EXCHANGE_CODE_TIMEOUT);
  activities.setRefusedCode("MJVIP", mj::NetCode::USR::EXCHANGE_ALRAEDY_EXCHANGE);
  // The developer package tools: clearing a storage kind and the luck-change test.
  testsupport::LoopbackPackageTools packageTools(server);
  packageTools.setZhuanYunOffer(528, 0);  // the first luck-change goods: taking the gold offers it
  testsupport::LoopbackSignIn signIn(server);
  testsupport::LoopbackVipTasks vipTasks(server);
  // The ranked match: a weekly tournament on halls 201 and 202 whose second round runs at the start.
  testsupport::LoopbackRanks ranks(server);
  ranks.fillSample(1600000000);
  // Friends: two friends (one with messages waiting for a pull) and one applicant for each player.
  testsupport::LoopbackFriends friends(server);
  friends.addPlayer({{"uid", kFriendUids[0]}, {"nickname", "竹林"}, {"sex", 1}, {"lv", 12}, {"status", 0}});
  friends.addPlayer({{"uid", kFriendUids[1]}, {"nickname", "梅花"}, {"sex", 0}, {"lv", 8}, {"status", 1}});
  friends.addPlayer({{"uid", kFriendUids[2]}, {"nickname", "兰草"}, {"sex", 0}, {"lv", 3}});
  testsupport::LoopbackPrivateRoomService rooms(server);
  rooms.setRoundOptions({2, 4, 8});
  std::vector<int> hostUids;
  for (int i = 0; i < 3; ++i) {
    rooms.addPlayer(kHosts + i, kHostNames[i], 30000, 0, 40);
    rooms.setSex(kHosts + i, kHostSexes[i]);
    hostUids.push_back(kHosts + i);
  }
  rooms.addPlayer(kStranger, "发财", 30000, 0, 40);
  rooms.setSex(kStranger, mj::kMale);
  StrangerHost stranger(rooms);
  testsupport::ScriptedPrivatePlayers hostTable(rooms, hostUids, kActDelay);
  const int hostRoom = hostTable.hostSeries({2, 4021, 1});
  const int hostSeats[] = {kHosts + 1, kHosts + 2};
  for (int uid : hostSeats) {
    rooms.makeFriends(uid, kHosts);
    rooms.enter(uid, kHosts);
  }
  LoopbackHallPlayers players({server, messages, relief, signIn, vipTasks, packages, redEnvelopes, profile, bag, activities,
                               friends, rooms},
                              {kHosts, {kFriendUids[0], kFriendUids[1], kFriendUids[2]}, kGuests, kActDelay});
  accounts.onNewPlayer([&players](const testsupport::LoopbackAccounts::Account& account) { players.welcome(account); });
  writeSettings(options.dataDir, server.httpPort());
  const HallPictures pictures = servePictures(server, ranks, options.dataDir);
  UnknownPictures unknownPictures(pictures);
  openArena(options.dataDir);
  ArenaTeamScript arenaTeam(server);
  std::printf("listening: http %d tcp %d; stopping after %g minutes\n", server.httpPort(), server.tcpPort(), minutes);
  std::printf("players: none yet; each new device (data folder) gets one, from uid %d on\n", kUid);
  std::printf("the room of %s: %d; a stranger's room to apply to: %d\n", kHostNames[0], hostRoom, rooms.roomNumberOf(kStranger));
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::duration<double, std::ratio<60>>(minutes);
  while (std::chrono::steady_clock::now() < end) {
    server.poll(10);
    stopHeartbeatsWhenDue(server, options, start);
    unknownPictures.report(server);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    players.step(seconds);
    hostTable.step(seconds);
    stranger.step();
    if (const auto connectedAt = players.connectedAt(kUid)) arenaTeam.step(*connectedAt);
  }
  return 0;
}
