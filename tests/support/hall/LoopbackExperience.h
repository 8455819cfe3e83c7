#pragma once
#include <map>

#include "platform/base/Table.h"

namespace testsupport {

// Each player's experience on the loopback hall, as a server keeps it: the experience within his
// level, the level (its bound from the client's level table; what passes it carries into the next
// level), his current winning streak and the best streak he reached. Every player starts at
// kStartLevel with kStartExp.
class LoopbackExperience {
 public:
  static constexpr int kStartLevel = 5;
  static constexpr long long kStartExp = 320;

  struct Standing {
    int level = kStartLevel;
    long long exp = kStartExp;
    int streak = 0;
    int bestStreak = 0;
  };

  // Adds experience (none is taken away) and raises the level as often as it passes the bound.
  void gain(int uid, long long exp);
  // A round the player won adds to his streak and may make it his best; any other end clears it.
  void roundEnded(int uid, bool won);
  Standing standingOf(int uid) const;
  // The player record's fields: lv, maxLv, exp, maxExp, wins (the best streak) and curWins.
  pf::Table fieldsOf(int uid) const;
  // The experience bound of a level by the client's level table; the top level's for one past it.
  static long long boundOf(int level);
  static int topLevel();

 private:
  std::map<int, Standing> standings_;
};

}  // namespace testsupport
