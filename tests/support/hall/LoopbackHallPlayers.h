#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/configs/IdConfig.h"
#include "support/LoginWatch.h"
#include "support/hall/LoopbackAccounts.h"
#include "support/hall/LoopbackActivities.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/hall/LoopbackFriends.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackGoldHall.h"
#include "support/hall/LoopbackMessages.h"
#include "support/hall/LoopbackPackageOffers.h"
#include "support/hall/LoopbackPrivateRoomService.h"
#include "support/hall/LoopbackProfile.h"
#include "support/hall/LoopbackRedEnvelopes.h"
#include "support/hall/LoopbackRelief.h"
#include "support/hall/LoopbackSignIn.h"
#include "support/hall/LoopbackVipTasks.h"
#include "support/hall/LoopbackWallet.h"
#include "support/hall/ScriptedPrivatePlayers.h"

// The players of the loopback hall, one for every device (data folder) that registers: each gets
// the world the hall's first player has, his record, mails, bag, tasks, red envelopes, friends (two
// friends, one applicant, a chat waiting), a room of his own with three scripted guests who come to
// it as soon as he enters it, 东家's invitation 8 s after his first-login guide and the VIP raise at
// 20 s, each only where he can answer it (see canAnswer), and the treasure bowl 30 s after his
// first login. The players are card friends and friends of one another, so that one
// joins another's room by its number; a guest who sits in a room that another player came to watch
// while no series is under way gives him his seat.
class LoopbackHallPlayers {
 public:
  // The hall's players are women: their profile, their friend rows and their seats all say so.
  static constexpr int kPlayerSex = mj::kFemale;
  struct Services {
    testsupport::LoopbackGameServer& server;
    testsupport::LoopbackMessages& messages;
    testsupport::LoopbackRelief& relief;
    testsupport::LoopbackSignIn& signIn;
    testsupport::LoopbackVipTasks& vipTasks;
    testsupport::LoopbackPackageOffers& packages;
    testsupport::LoopbackRedEnvelopes& redEnvelopes;
    testsupport::LoopbackProfile& profile;
    testsupport::LoopbackBagScript& bag;
    testsupport::LoopbackActivities& activities;
    testsupport::LoopbackFriends& friends;
    testsupport::LoopbackPrivateRoomService& rooms;
    testsupport::LoopbackWallet& wallet;
    testsupport::LoopbackGoldHall& gold;
  };
  // The scripted people every player meets: 东家, whose room invites him, and the friends' uids.
  struct Cast {
    int host = 0;
    std::vector<int> friendUids;  // two friends and an applicant
    int firstGuest = 0;           // each player's three guests from here, ten apart per player
    double actDelay = 0;
    // The server's time (seconds since the epoch): a new player's mails, chats and offers are
    // dated by it.
    std::function<std::int64_t()> serverTime;
  };

  LoopbackHallPlayers(Services services, Cast cast);

  // A player new to the hall, or one kept from an earlier run of the server on its folder.
  enum Arrival { kNew, kKept };
  // Gives the player his world and tells the console about him.
  void welcome(const testsupport::LoopbackAccounts::Account& account, Arrival arrival = kNew);
  // Runs every player's timetable and his guests at `seconds` of the hall's clock.
  void step(double seconds);
  std::size_t size() const { return players_.size(); }
  // When the player first logged in, in seconds of the hall's clock; none before.
  std::optional<double> connectedAt(int uid) const;
  // When the player was past his first-login guide: a new player's client tells it with its
  // statistics of a finished guide; a player kept from an earlier run met it then. None before.
  std::optional<double> guidesDoneAt(int uid) const;
  // Whether a scripted invitation or the VIP raise may reach the player at `seconds`: he is
  // connected, past his first-login guide, in no friend room and at no gold table (where he fills
  // in a room's setting or plays), and the last of them came long enough ago for him to have
  // answered it (an invitation waits 10 s) or seen its effect.
  bool canAnswer(int uid, double seconds) const;
  // The arena's team invitation and the like are scripted elsewhere: they tell the hall when they
  // reached the player, so that the next one keeps its distance.
  void offered(int uid, double seconds);
  // The nickname of the hall's index-th player (from 0).
  static std::string nicknameOf(std::size_t index);
  // The nickname of a player of the hall; empty for a uid the hall does not know.
  std::string nicknameOfUid(int uid) const;
  // The player's one record, as every answer about him reads it (his profile, his arena rows, his
  // seats): nickname, sex, gold, levels, his saved profile and his arena fields; null for a uid the
  // hall does not know.
  pf::Table recordOf(int uid) const;
  // The arena fields of a player's record (level, points, team).
  void setArenaFieldsOf(std::function<pf::Table(int uid)> fieldsOf) { arenaFieldsOf_ = std::move(fieldsOf); }

 private:
  struct Player {
    int uid = 0;
    std::string nickname;
    std::unique_ptr<testsupport::LoginWatch> logins;
    std::optional<double> connectedAt;
    std::optional<double> guidesDoneAt;
    std::optional<double> lastOfferAt;
    bool kept = false;
    bool vipRaised = false;
    bool bowlGranted = false;
    bool invited = false;
    bool home = false;
    std::unique_ptr<testsupport::ScriptedPrivatePlayers> guests;
  };
  void answerProfiles();
  Player* playerOf(int uid);
  const Player* playerOf(int uid) const;
  // Reads the statistics the clients posted since the last step for finished guides.
  void watchGuides(double seconds);
  void greetLogin(Player& player, double seconds);
  void runTimetable(Player& player, double seconds);
  void bringGuests(Player& player, double seconds);
  // A guest of the player's room stands up for another player watching there between series.
  void handOverSeat(Player& player);

  Services s_;
  Cast cast_;
  std::function<pf::Table(int uid)> arenaFieldsOf_;
  std::vector<Player> players_;
  std::size_t requestsRead_ = 0;
};
