// A loopback game server on this machine for trying the private hall in the desktop window: it
// answers the guest login and the player's record, keeps the private rooms with three card
// friends and one record, and writes the data folder's network/servers.json that points the client
// at it. It stops by itself after the given minutes.
//   build/default/mjloopbackhall <data dir> [minutes]
//   build/default/mjclient --data-dir <data dir>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "services/network/ProtoConfig.h"
#include "support/LoopbackGameServer.h"
#include "support/LoopbackPrivateRoomService.h"
#include "support/ResourcePaths.h"

namespace {

constexpr const char* kSalt = "fb73bf854fd957e79e4eb54f1cbb3099";
constexpr int kUid = 1001;

void writeSettings(const std::filesystem::path& dataDir, int httpPort) {
  std::filesystem::create_directories(dataDir / "network");
  const pf::Table settings = {{"loginHttpIp1", "127.0.0.1"}, {"loginHttpIp2", "127.0.0.1"}, {"loginHttpPort", httpPort},
                              {"resourceHttpIp", "127.0.0.1"}, {"resourceHttpPort", httpPort}, {"signSalt", kSalt}};
  std::ofstream(dataDir / "network" / "servers.json") << settings.dump(2);
}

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
  server.setAnswer(mj::REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kUid}, {"lv", 5}, {"gold", 5000},
                                                {"nickname", "雀神"}, {"gameId", 0}, {"roomId", 0}});
  testsupport::LoopbackPrivateRoomService rooms(server);
  // Owed gold: the invited entry is refused, which brings the player to the hall and its debt dialog.
  rooms.addPlayer(kUid, "雀神", 5000, 800);
  const char* names[] = {"东风", "南风", "西风"};
  for (int i = 0; i < 3; ++i) {
    rooms.addPlayer(2001 + i, names[i], 3000);
    rooms.makeFriends(kUid, 2001 + i);
    rooms.setPresence(2001 + i, i < 2, i == 1 ? 1 : 0);
  }
  rooms.setGift(kUid, 30);
  pf::Table seats = pf::Table::array();
  for (int i = 0; i < 4; ++i) seats.push_back({{"uid", kUid + i}, {"nickname", i == 0 ? "雀神" : names[i - 1]}, {"gold", i == 0 ? 300 : -100}});
  rooms.addRecord(kUid, {{"rid", rooms.roomNumberOf(2001)}, {"roundNum", 4}, {"time", 1700000000},
                         {"roundList", pf::Table::array({{{"id", 1}, {"time", 1700000000}, {"playerList", seats}}})}});
  writeSettings(argv[1], server.httpPort());
  std::printf("listening: http %d tcp %d\n", server.httpPort(), server.tcpPort());
  std::fflush(stdout);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::ratio<60>>(minutes);
  // The home screen has no way into the hall of its own: a while after the login a card friend
  // invites the player into his room; the entry is refused for the owed gold and leads to the hall.
  std::optional<std::chrono::steady_clock::time_point> connectedAt;
  bool pushed = false;
  while (std::chrono::steady_clock::now() < end) {
    server.poll(10);
    const auto connection = server.connectionOf(kUid);
    if (connection && !connectedAt) connectedAt = std::chrono::steady_clock::now();
    if (connection && !pushed && std::chrono::steady_clock::now() - *connectedAt > std::chrono::seconds(8)) {
      rooms.enter(2001, 2001);
      server.pushTo(*connection, mj::ON_PRIVATE_INVITE_ENTER_ROOM, {{"fromuid", 2001}, {"fromname", names[0]}, {"position", 0}});
      pushed = true;
    }
  }
  return 0;
}
