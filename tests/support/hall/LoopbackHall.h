#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "support/hall/LoopbackAccounts.h"
#include "support/hall/LoopbackActivities.h"
#include "support/hall/LoopbackArenaTeamScript.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/hall/LoopbackCustomizedSign.h"
#include "support/hall/LoopbackDealCard.h"
#include "support/hall/LoopbackDevTools.h"
#include "support/hall/LoopbackFriends.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackGoldHall.h"
#include "support/hall/LoopbackHallPlayers.h"
#include "support/hall/LoopbackItemUse.h"
#include "support/hall/LoopbackMessages.h"
#include "support/hall/LoopbackPackageOffers.h"
#include "support/hall/LoopbackPackageTools.h"
#include "support/hall/LoopbackPrivateRoomService.h"
#include "support/hall/LoopbackProfile.h"
#include "support/hall/LoopbackRanks.h"
#include "support/hall/LoopbackRedEnvelopes.h"
#include "support/hall/LoopbackRelief.h"
#include "support/hall/LoopbackSignIn.h"
#include "support/hall/LoopbackStoreScript.h"
#include "support/hall/LoopbackStrangerHost.h"
#include "support/hall/LoopbackVipTasks.h"
#include "support/hall/LoopbackWallet.h"
#include "support/hall/ScriptedPrivatePlayers.h"

// The world of the loopback hall on a game server: the accounts of every device, each player's
// world (LoopbackHallPlayers), the gold tables, the friend rooms with 东家's series and the
// stranger's room, the arena team, the store, the bag and every balance, the gift packages,
// mails, sign-in, tasks, reliefs, red envelopes, ranks and friends. The program mjloopbackhall
// runs it on its ports; a test runs the same world on its own server and clock.
class LoopbackHall {
 public:
  // The hall's clock: seconds since it started. The server's time is the start time plus the
  // clock; every login answer carries it, and the client's server clock runs on from it. The
  // program starts at the machine's time of day; a test keeps kStartTime unless it sets another.
  using Clock = std::function<double()>;
  static constexpr std::int64_t kStartTime = 1600000000;
  static constexpr int kFirstUid = 1000001;  // the first player; the arena team's
  static constexpr const char* kSalt = "fb73bf854fd957e79e4eb54f1cbb3099";

  LoopbackHall(testsupport::LoopbackGameServer& server, Clock clock, std::int64_t startTime = kStartTime);

  // Keeps the accounts in the file: the players of its earlier runs come back, each with the world
  // every player starts with. Gives how many came back, or why the file was refused (the players
  // then start afresh, and the file is written anew).
  pf::Result<std::size_t> keepPlayersIn(const std::filesystem::path& file);

  // Runs every timetable of the hall at its clock's time.
  void step();

  // The room of 东家's series and the stranger's room, by their numbers.
  int hostRoom() const { return hostRoom_; }
  int strangerRoom();
  testsupport::LoopbackAccounts& accounts() { return accounts_; }
  testsupport::LoopbackWallet& wallet() { return wallet_; }
  testsupport::LoopbackGoldHall& goldHall() { return goldHall_; }
  testsupport::LoopbackPrivateRoomService& rooms() { return rooms_; }
  testsupport::LoopbackMessages& messages() { return messages_; }
  testsupport::LoopbackPackageOffers& packages() { return packages_; }
  testsupport::LoopbackRelief& relief() { return relief_; }
  const testsupport::LoopbackRanks& ranks() const { return ranks_; }
  LoopbackHallPlayers& players() { return players_; }

 private:
  void fillWorld();
  std::int64_t serverTime() const { return startTime_ + static_cast<std::int64_t>(clock_()); }

  Clock clock_;
  std::int64_t startTime_;
  testsupport::LoopbackAccounts accounts_;
  testsupport::LoopbackPackageOffers packages_;
  testsupport::LoopbackRelief relief_;
  testsupport::LoopbackRedEnvelopes redEnvelopes_;
  testsupport::LoopbackCustomizedSign customizedSign_;
  testsupport::LoopbackDealCard dealCard_;
  testsupport::LoopbackProfile profile_;
  testsupport::LoopbackMessages messages_;
  testsupport::LoopbackBagScript bag_;
  testsupport::LoopbackStoreScript store_;
  testsupport::LoopbackDevTools devTools_;
  testsupport::LoopbackActivities activities_;
  testsupport::LoopbackPackageTools packageTools_;
  testsupport::LoopbackSignIn signIn_;
  testsupport::LoopbackVipTasks vipTasks_;
  testsupport::LoopbackRanks ranks_;
  testsupport::LoopbackFriends friends_;
  testsupport::LoopbackPrivateRoomService rooms_;
  testsupport::LoopbackWallet wallet_;
  testsupport::LoopbackItemUse itemUse_;
  testsupport::LoopbackGoldHall goldHall_;
  LoopbackStrangerHost stranger_;
  testsupport::ScriptedPrivatePlayers hostTable_;
  int hostRoom_ = 0;
  LoopbackHallPlayers players_;
  LoopbackArenaTeamScript arenaTeam_;
};
