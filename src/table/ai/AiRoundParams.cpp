/*
 * Draws the AI set-up of a round and shapes it into one entry per seat. `newAiParams` settles K,
 * fetches the rows for it and asks `getRandomAiParams` for the levels and deal ids, which it then
 * spreads over the entries. The deal id comes from `controlDealId` first; the player row is asked
 * only when that yields neither a robot nor a player deal.
 */
#include "table/ai/AiRoundParams.h"

#include <algorithm>
#include <cstdlib>

#include "table/ai/AiKParamsManager.h"
#include "table/ai/AiKTables.h"
#include "table/ai/AiLuckLine.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/VKData.h"

namespace mj {

namespace {

// The set-up draws below take their generator, so a seeded set-up leaves the shared one alone.
int weightedDealId(const pf::Table& weights, pf::Random& random) {
  // A draw without a key gives 0, which the callers take as no deal; a key that is not a number
  // also becomes 0.
  const WeightedKey drawn = RandomWithWeightMap(random, weights);
  return drawn.key ? std::atoi(drawn.key->c_str()) : 0;
}

// The id's range alone tells whose deal it is: 10 to 19 a robot's, 20 to 29 the player's. An id
// outside both counts as no deal in `getRandomAiParams`.
bool isRobotDealId(int id) { return id >= 10 && id <= 19; }
bool isPlayerDealId(int id) { return id >= 20 && id <= 29; }

// A stored developer deal id above 0.
std::optional<int> debugDealId(const char* key) {
  const pf::Table& data = VKData();
  if (!data.contains(key) || !data[key].is_number()) return std::nullopt;
  const int id = data[key].get<int>();
  return id > 0 ? std::optional<int>(id) : std::nullopt;
}

}  // namespace

int AiRoundParams::getRandomControlDealId() { return controlDealId(pf::random()); }

int AiRoundParams::controlDealId(pf::Random& random) {
  // Release builds leave the stored overrides out; elsewhere the robot override wins when both are
  // set.
  if constexpr (!kIsRelease) {
    if (auto id = debugDealId(AiKParamsManager::kAkDebugRobotDealId)) return *id;
    if (auto id = debugDealId(AiKParamsManager::kAkDebugPlayerDealId)) return *id;
  }
  double chance = 0;
  if (!luckLine_.isDidCharge()) {
    chance = (luckLine_.getAB() == 2 ? kGroup2NoChargeQ : AiKParamsManager::kAkNoChargeQ) * luckLine_.getQk();
  } else if (luckLine_.getNoChargeDay() >= 5) {
    chance = AiKParamsManager::kAkLongNoChargeQ * luckLine_.getQk();
  }
  // `chance` is a percentage: in group 2 a qk of 3 gives 12 * 3 = 36, so a roll of 36 or lower
  // passes. A passed roll whose weighted draw yields 0 still goes on to the weights below.
  if (chance > 0 && random.next(1, 100) <= chance) {
    if (const int id = weightedDealId(luckLine_.getQkDealIdWeight(), random); id > 0) return id;
  }
  if (auto weights = luckLine_.getRobotDealIdWeight()) {
    if (const int id = weightedDealId(*weights, random); id > 0) return id;
  }
  if (auto weights = luckLine_.getPlayerDealIdWeight()) return weightedDealId(*weights, random);
  return 0;
}

pf::Table AiRoundParams::getRandomAiParams(const PlayerKParamsData& playerRow, int playerCount, long long seed) {
  // The set-up follows from the game id on a generator of its own; reseeding the shared one would
  // repeat every later draw of the run.
  pf::Random seeded(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
  // A seed of 0 or less uses the shared generator. Otherwise the upper half of the id is folded
  // into the lower before the cut to 32 bits, so ids that differ only in the upper half still get
  // different seeds.
  pf::Random& random = seed > 0 ? seeded : pf::random();

  const int control = controlDealId(random);
  int robotDealId = isRobotDealId(control) ? control : 0;
  int playerDealId = isPlayerDealId(control) ? control : 0;
  // Reflects the control draw alone, since it is set before the player row is asked.
  luckLine_.setHasBestRobot(robotDealId > 0);
  if (robotDealId == 0 && playerDealId == 0) {
    const int own = playerRow.getRandomDealId(random);
    if (isRobotDealId(own)) robotDealId = own;
    if (isPlayerDealId(own)) playerDealId = own;
  }
  // Only a robot seat can hold a robot deal.
  if (playerCount < 2) robotDealId = 0;
  std::vector<int> levels = {0};
  // The own seat always has level 0, and a robot deal reserves one more place for level 1. With
  // four players and a robot deal, two levels are drawn and the 1 goes in at index 1, 2 or 3, so
  // it never displaces the own seat.
  const int drawn = std::max(playerCount - (robotDealId > 0 ? 2 : 1), 0);
  for (int i = 0; i < drawn; ++i) levels.push_back(playerRow.getRandomAiLevel(random));
  if (robotDealId > 0) levels.insert(levels.begin() + (random.next(2, playerCount) - 1), 1);
  return {{"aiLevelList", levels},
          {"robotDealId", robotDealId},
          {"robotDealCount", playerRow.getBestDealCount()},
          {"robotDrawPro", playerRow.getBestDrawPro()},
          {"robotDrawWinPro", playerRow.getBestDrawWinPro()},
          {"playerDealId", playerDealId},
          {"playerDealCount", playerRow.getPlayerDealCount()}};
}

pf::Table AiRoundParams::newAiParams(long long gameId, int hallId, int playerCount) {
  // Set before the row lookups, which pass no hall of their own.
  tables_.setHallId(hallId);
  const std::optional<double> sk = luckLine_.getSK();
  // The SK value, when there is one, takes the place of the luck line's K.
  const int k = AiKTables::roundK(sk ? *sk : luckLine_.getK());
  const auto playerRow = tables_.getPlayerKParamsWithK(k, false);
  const pf::Table playerBefore = playerRow->toTable();
  const pf::Table playerAfter = tables_.getPlayerKParamsWithK(k, true)->toTable();
  const pf::Table robotBefore = tables_.getRobotKParamsWithK(k, false)->toTable();
  const pf::Table robotAfter = tables_.getRobotKParamsWithK(k, true)->toTable();
  pf::Table params = getRandomAiParams(*playerRow, playerCount, gameId);
  const std::vector<int> levels = params["aiLevelList"].get<std::vector<int>>();
  pf::Table list = pf::Table::array();
  list.push_back({{"k", k}, {"level", 0}, {"dealId", params["playerDealId"]}, {"beforeTing", playerBefore},
                  {"afterTing", playerAfter}});
  for (std::size_t i = 1; i < levels.size(); ++i) {
    pf::Table entry = {{"k", k}, {"level", levels[i]}, {"beforeTing", robotBefore}, {"afterTing", robotAfter}};
    // The level-1 entry alone carries the robot deal and the draw chances; for the others
    // `AiParamsData::create` fills in 0.
    if (levels[i] == 1) {
      entry["dealId"] = params["robotDealId"];
      entry["bestDrawPro"] = params["robotDrawPro"];
      entry["bestDrawWinPro"] = params["robotDrawWinPro"];
    }
    list.push_back(std::move(entry));
  }
  params.erase("aiLevelList");
  params["aiParamsList"] = std::move(list);
  lastAiParams_ = params;
  return params;
}

}  // namespace mj
