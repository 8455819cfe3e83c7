// A loopback game server on this machine for trying the friend rooms in the desktop window: it
// answers the guest login and the player's record, keeps the private rooms, and writes the data
// folder's network/servers.json that points the client at it. It stops by itself after the given
// minutes.
//   build/default/mjloopbackhall <data dir> [minutes]
//   build/default/mjclient --data-dir <data dir>
// Six scripted card friends play with the player. Three sit in the room of 东家 (its number is
// printed), who invites the player 8 s after the login (the home screen has no way into the friend
// rooms of its own) and sets up a series of two games, each paying his share, once the desk is
// full. The other three join the player's own room ("我的房间" in the hall) by its number as soon
// as he has entered it, agree to the series he sets up and get ready after every game. Every game
// is won by the banker's own draw: at his own room the player is the banker and wins with the win
// button. 发财, a stranger, keeps a room of his own (its number is printed): found by the hall's
// search, an application to enter it is accepted 2 s later, and the notice offers the way in.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/network/ProtoConfig.h"
#include "support/LoopbackGameServer.h"
#include "support/LoopbackPrivateRoomService.h"
#include "support/ResourcePaths.h"
#include "support/ScriptedPrivatePlayers.h"

namespace {

constexpr const char* kSalt = "fb73bf854fd957e79e4eb54f1cbb3099";
constexpr int kUid = 1000001;
// People's ids: the server's robots have ids below 1000000.
constexpr int kGuests = 2000001;  // 2000001-2000003 join the player's room
constexpr int kHosts = 3000001;   // 3000001 hosts, the next two sit with him
constexpr int kStranger = 4000001;
constexpr double kActDelay = 1.5;
constexpr auto kAnswerDelay = std::chrono::seconds(2);

void writeSettings(const std::filesystem::path& dataDir, int httpPort) {
  std::filesystem::create_directories(dataDir / "network");
  const pf::Table settings = {{"loginHttpIp1", "127.0.0.1"}, {"loginHttpIp2", "127.0.0.1"}, {"loginHttpPort", httpPort},
                              {"resourceHttpIp", "127.0.0.1"}, {"resourceHttpPort", httpPort}, {"signSalt", kSalt}};
  std::ofstream(dataDir / "network" / "servers.json") << settings.dump(2);
}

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <data dir> [minutes]\n", argv[0]);
    return 2;
  }
  const double minutes = argc > 2 ? std::stod(argv[2]) : 20;
  testsupport::useSourceResources();
  testsupport::LoopbackGameServer server({"127.0.0.1"}, kSalt);
  const pf::Table account = {{"code", 200},   {"sysTime", 1600000000},        {"uid", kUid},
                             {"password", "pw"}, {"ip", "127.0.0.1"},          {"port", server.tcpPort()},
                             {"http", server.httpPort()}, {"token", "tok"},     {"isGuest", true},
                             {"registerTime", 1500000000}};
  server.setAnswer(mj::REQUEST_USER_REGISER, account);
  server.setAnswer(mj::REQUEST_USER_LOGIN, account);
  server.setAnswer(mj::REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kUid}, {"lv", 5}, {"gold", 50000},
                                                {"nickname", "雀神"}, {"gameId", 0}, {"roomId", 0}});
  testsupport::LoopbackPrivateRoomService rooms(server);
  rooms.setRoundOptions({2, 4, 8});
  rooms.addPlayer(kUid, "雀神", 50000, 0, 40);
  rooms.setGift(kUid, 30);
  const char* guests[] = {"南风", "西风", "北风"};
  const char* hosts[] = {"东家", "白板", "红中"};
  std::vector<int> guestUids;
  std::vector<int> hostUids;
  for (int i = 0; i < 3; ++i) {
    rooms.addPlayer(kGuests + i, guests[i], 30000, 0, 40);
    rooms.addPlayer(kHosts + i, hosts[i], 30000, 0, 40);
    rooms.makeFriends(kUid, kGuests + i);
    guestUids.push_back(kGuests + i);
    hostUids.push_back(kHosts + i);
  }
  rooms.makeFriends(kUid, kHosts);
  rooms.addPlayer(kStranger, "发财", 30000, 0, 40);
  StrangerHost stranger(rooms);
  testsupport::ScriptedPrivatePlayers guestsAtHome(rooms, guestUids, kActDelay);
  testsupport::ScriptedPrivatePlayers hostTable(rooms, hostUids, kActDelay);
  const int hostRoom = hostTable.hostSeries({2, 4021, 1});
  const int hostSeats[] = {kHosts + 1, kHosts + 2};
  for (int uid : hostSeats) {
    rooms.makeFriends(uid, kHosts);
    rooms.enter(uid, kHosts);
  }
  writeSettings(argv[1], server.httpPort());
  std::printf("listening: http %d tcp %d\n", server.httpPort(), server.tcpPort());
  std::printf("your room: %d; the room of %s: %d; a stranger's room to apply to: %d\n", rooms.roomNumberOf(kUid), hosts[0],
              hostRoom, rooms.roomNumberOf(kStranger));
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::duration<double, std::ratio<60>>(minutes);
  bool joined = false;
  std::optional<std::chrono::steady_clock::time_point> connectedAt;
  bool invited = false;
  while (std::chrono::steady_clock::now() < end) {
    server.poll(10);
    if (server.connectionOf(kUid) && !connectedAt) connectedAt = std::chrono::steady_clock::now();
    if (connectedAt && !invited && std::chrono::steady_clock::now() - *connectedAt > std::chrono::seconds(8)) {
      rooms.invite(kHosts, kUid);
      invited = true;
    }
    // The guests come once the player is in his own room, and again after he left it.
    const bool home = rooms.positionOf(kUid, kUid).has_value();
    if (home && !joined) {
      const int code = guestsAtHome.joinByNumber(rooms.roomNumberOf(kUid));
      std::printf("the guests join your room: %d\n", code);
      std::fflush(stdout);
    }
    joined = home;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    guestsAtHome.step(seconds);
    hostTable.step(seconds);
    stranger.step();
  }
  return 0;
}
