/*
 * Turns experience into levels and round results into streaks, one Standing per uid. A player
 * without an entry reads as a default Standing; only gain and roundEnded create one.
 */
#include "support/hall/LoopbackExperience.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/configs/fromExcel/PlayerLevelConfig.h"

namespace testsupport {

using pf::TableReader;

int LoopbackExperience::topLevel() {
  int top = 1;
  for (const pf::Table& row : mj::PlayerLevelConfig().get().rows()) top = std::max(top, TableReader::fieldOr(row, "level", 1));
  return top;
}

// Returns 0 when the table has no row for the level, which ends the loop in gain.
long long LoopbackExperience::boundOf(int level) {
  const pf::Table* row = mj::PlayerLevelConfig().get().find(std::min(level, topLevel()));
  return row ? TableReader::fieldOr(*row, "maxExp", 0LL) : 0;
}

void LoopbackExperience::gain(int uid, long long exp) {
  if (exp <= 0) return;
  Standing& standing = standings_[uid];
  standing.exp += exp;
  const int top = topLevel();
  // The bound is read again after each step, as it belongs to the new level. If level 5 had a
  // bound of 500, the starting 320 plus 200 would reach level 6 with 20 left over.
  for (long long bound = boundOf(standing.level); standing.level < top && bound > 0 && standing.exp >= bound;
       bound = boundOf(standing.level)) {
    standing.exp -= bound;
    ++standing.level;
  }
  // At the top level the bar stays full.
  if (standing.level >= top) standing.exp = std::min(standing.exp, boundOf(top));
}

void LoopbackExperience::roundEnded(int uid, bool won) {
  Standing& standing = standings_[uid];
  standing.streak = won ? standing.streak + 1 : 0;
  standing.bestStreak = std::max(standing.bestStreak, standing.streak);
}

LoopbackExperience::Standing LoopbackExperience::standingOf(int uid) const {
  const auto found = standings_.find(uid);
  return found == standings_.end() ? Standing{} : found->second;
}

pf::Table LoopbackExperience::fieldsOf(int uid) const {
  const Standing standing = standingOf(uid);
  return {{"lv", standing.level},          {"maxLv", topLevel()},           {"exp", standing.exp},
          {"maxExp", boundOf(standing.level)}, {"wins", standing.bestStreak}, {"curWins", standing.streak}};
}

}  // namespace testsupport
