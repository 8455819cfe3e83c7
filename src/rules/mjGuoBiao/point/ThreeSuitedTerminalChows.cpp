/*
 * Checks a four-chow hand in one pass and, when it matches, claims all its chows in the shared
 * account.
 */
#include "rules/mjGuoBiao/point/ThreeSuitedTerminalChows.h"

#include <cstdint>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

ThreeSuitedTerminalChows::ThreeSuitedTerminalChows()
    : GuoBiaoPointDataBase(THREE_SUITED_TERMINAL_CHOWS, GuoBiaoHandFacts::kChows4 | GuoBiaoHandFacts::kPair) {}

bool ThreeSuitedTerminalChows::matches(const GuoBiaoHandFacts& facts) const {
  const auto& chows = facts.chows();
  const auto& pair = facts.pair();
  if (chows.size() != 4 || !pair || !pair->isOrdinalCard() || pair->getNum() != 5) return false;
  std::uint64_t seen = 0;  // bit per chow tile id
  // The guard on id keeps the shift from getting a negative count when a low chow's id has 6 taken
  // off.
  auto wasSeen = [&](int id) { return id > 0 && (seen >> id) & 1U; };
  for (const auto& chow : chows) {
    int id = chow.getId();
    bool again = wasSeen(id);
    bool lowSeen = wasSeen(id - 6);
    if (chow.getType() == pair->getType() || (chow.getNum() != 2 && chow.getNum() != 8) || again) return false;
    // A 7-8-9 needs its 1-2-3 earlier in the list, as 8 - 6 = 2 in the same suit. With no repeats
    // and the pair's suit barred, four chows must fill both suits.
    if (chow.getNum() == 8 && !lowSeen) return false;
    seen |= std::uint64_t{1} << id;
  }
  return true;
}

// The pattern uses all four chows.
int ThreeSuitedTerminalChows::getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const {
  if (!matches(facts)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj
