// A loopback game server on this machine for trying the client in the desktop window: it answers
// the guest logins and the players' records, plays the gold tables, keeps the private rooms and
// the players' balances (LoopbackHall holds its world), and writes the data
// folder's network/servers.json that points the client at it. It stops by itself after the given
// minutes, 20 when none are given. It listens on the ports given (free ones otherwise), so that a
// server killed and started again with the same ports is found where the client stored it, and
// sends the heartbeat every 5 s (--help lists the options).
//   build/default/mjloopbackhall <data dir> [minutes] [--tcp-port P] [--http-port P]
//   build/default/mjclient --data-dir <data dir>
// Every device gets a player of its own: the first data folder that registers is player 1000001
// (雀神), the next 1000002 (雀圣) and so on, and a folder the server knows logs in as its own player
// again (the console names each player and how many the server knows). The players are kept in the
// data folder's hall_players.json (digests of their passwords and tokens): a server started again
// on the folder knows them, with the world every player starts with; a token it did not give
// closes its connection, and the client logs in again. A second client of the
// same server runs on a folder of its own with a copy of network/servers.json. The players are
// card friends and friends of one another: one joins another's room by its number from the hall's
// search. Each player finds the world below.
// The gold tables: every online hall (二人麻将 201 to 血战到底 206), entered from home, the hall list
// or a room of the room list, seats the player with the other players the server finds him and
// deals at once, the player as the banker; the server plays the others, and the player's seat when
// it is on auto-play or its time ran out. Each win pays the room's base from every loser; the room's
// gold bounds hold (a player below the minimum is told he is out). Every change of gold, diamonds,
// hearts or items (a round, a series, a claim, a gift, a purchase) is pushed at once as the new
// totals, so that the headers follow.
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
// The pictures the tables name (goods, items, sign-in days, adverts, prizes, table cloths, tasks,
// titles, achievements, ways to pay, packages) are drawn into the data folder's hall_images/ at the
// start and served over the HTTP port, where the settings point the client's downloads. A request
// the HTTP side cannot read is answered 400 and closes only its connection.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "services/models/arena/ArenaManager.h"
#include "services/network/BuildConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/UserDefaultManager.h"
#include "support/hall/HallPictures.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackHall.h"
#include "support/hall/LoopbackHallOptions.h"
#include "support/hall/LoopbackRanks.h"
#include "support/ResourcePaths.h"

namespace {

// Written through a new file of its own that replaces the old one: a link planted in the data
// folder is never written through.
void writeSettings(const std::filesystem::path& dataDir, int httpPort) {
  std::error_code error;
  std::filesystem::create_directories(dataDir / "network", error);
  const pf::Table settings = {{"loginHttpIp1", "127.0.0.1"}, {"loginHttpIp2", "127.0.0.1"}, {"loginHttpPort", httpPort},
                              {"resourceHttpIp", "127.0.0.1"}, {"resourceHttpPort", httpPort}, {"signSalt", LoopbackHall::kSalt},
                              {"downloadBaseUrl", "127.0.0.1:" + std::to_string(httpPort)}};
  const std::string path = (dataDir / "network" / "servers.json").string();
  if (!pf::FileUtils::getInstance().writeDataToFile(settings.dump(2), path)) {
    std::fprintf(stderr, "the settings could not be written to %s\n", path.c_str());
  }
}

// Turns the arena switch and the ranked matches on in the data folder's local data (the local data of the writable
// path), made as the client makes it on a first run (pointing at this server) when the folder has none yet.
void openArena() {
  mj::buildConfig().LoginHttpIp = "127.0.0.1";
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
  // A link in the folder's place would take the pictures elsewhere and serve what lies there.
  if (const auto link = pf::FileUtils::getInstance().linkBelowWritablePath(folder.string())) {
    std::fprintf(stderr, "the pictures are neither written nor served: %s is a symbolic link\n", link->c_str());
    return pictures;
  }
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

// The server on the ports asked for; none, after saying why, when one of them is taken. Its
// heartbeat runs on the wall clock unless it is switched off.
std::unique_ptr<testsupport::LoopbackGameServer> listenAsAsked(const testsupport::LoopbackHallOptions& options) {
  std::unique_ptr<testsupport::LoopbackGameServer> server;
  try {
    server = std::make_unique<testsupport::LoopbackGameServer>(
        std::vector<std::string>{"127.0.0.1"}, LoopbackHall::kSalt,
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
  const auto start = std::chrono::steady_clock::now();
  // The hall's clock starts at the machine's time of day: its chats, mails and standings are dated today.
  const auto startTime = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  LoopbackHall hall(server, [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); },
                    startTime);
  // Every file the hall writes is in the data folder, whose links no write follows; every path is
  // built from its full name, which the check of links knows, however the folder was given.
  const std::filesystem::path dataDir = std::filesystem::absolute(options.dataDir).lexically_normal();
  pf::FileUtils::getInstance().setWritablePath(dataDir.string());
  // The players of the data folder's earlier runs come back; each new device gets a player of its own.
  const std::filesystem::path playersFile = dataDir / testsupport::LoopbackAccountFile::kFileName;
  if (const auto kept = hall.keepPlayersIn(playersFile); !kept) {
    std::fprintf(stderr, "%s; the players start afresh\n", kept.error().c_str());
  }
  writeSettings(dataDir, server.httpPort());
  const HallPictures pictures = servePictures(server, hall.ranks(), dataDir);
  UnknownPictures unknownPictures(pictures);
  openArena();
  std::printf("listening: http %d tcp %d; stopping after %g minutes\n", server.httpPort(), server.tcpPort(), minutes);
  std::printf("players: %zu kept in %s; each new device (data folder) gets the next uid\n", hall.accounts().uids().size(),
              playersFile.c_str());
  std::printf("the room of %s: %d; a stranger's room to apply to: %d\n", "东家", hall.hostRoom(), hall.strangerRoom());
  std::printf("gold tables: every online hall (201-206), from home or the room list\n");
  std::fflush(stdout);
  const auto end = start + std::chrono::duration<double, std::ratio<60>>(minutes);
  while (std::chrono::steady_clock::now() < end) {
    // A push the hall fails to make (a record too long for one frame) is told and skipped: the
    // server goes on for every other player.
    try {
      server.poll(10);
      stopHeartbeatsWhenDue(server, options, start);
      unknownPictures.report(server);
      hall.step();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "loopback server: %s; it goes on\n", e.what());
    }
  }
  return 0;
}
