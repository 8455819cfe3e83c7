#pragma once
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/hall/LoopbackExperience.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackPrivateRoomService.h"

namespace testsupport {

// The players' balances on the loopback hall, as a real server keeps them: the bag holds every
// total (gold, diamonds, beans, hearts, items), and each change is pushed to the player at once as
// the new totals with what was added ("on_user_items" lines {id, count, add}), so that every
// header the client shows follows. Experience is no bag item: it goes to the player's experience
// (his level moves with it), and its line tells only what was added, on which the client asks for
// his record again. The claims of the hall (mails, sign-in, tasks, gifts, reliefs,
// codes...) grant the award lines their 200 answers name; the private rooms' own changes (a game's
// gold, a series' hearts) come into the bag as they happen, and the rooms see the bag's gold,
// diamonds and hearts.
class LoopbackWallet {
 public:
  LoopbackWallet(LoopbackGameServer& server, LoopbackBagScript& bag, LoopbackPrivateRoomService& rooms);

  long long count(int uid, int itemId) const { return bag_.count(uid, itemId); }
  LoopbackExperience& experience() { return experience_; }
  const LoopbackExperience& experience() const { return experience_; }
  // Adds the lines {id, count} (a count is a change: a negative one takes away, never below 0)
  // and pushes the new totals to the player.
  void add(int uid, const pf::Table& lines);
  // The answers of these messages grant the award lines they carry (items, vipItems, firstItems)
  // when their code is 200. Called once every answerer of the hall is in place.
  void grantAnswersOf(const std::vector<std::string>& names);
  // The hall's claims whose answers are grants.
  static const std::vector<std::string>& claimMessages();

 private:
  // The rooms hold the bag's total of gold, diamonds and hearts for a player they know.
  void mirror(int uid, int itemId);

  LoopbackGameServer& server_;
  LoopbackBagScript& bag_;
  LoopbackPrivateRoomService& rooms_;
  LoopbackExperience experience_;
};

}  // namespace testsupport
