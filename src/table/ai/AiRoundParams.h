#pragma once
#include "table/ai/PlayerKParamsData.h"
#include "platform/base/Random.h"
#include "platform/base/Table.h"

namespace mj {

class AiKTables;
class AiLuckLine;

// The AI parameters of each locally run round, drawn from the luck line and the hall's tables:
// the own seat's row and deal, each robot's level, and which robot (if any) gets a pre-arranged
// deal. The last set made is kept for the developer views.
class AiRoundParams {
 public:
  AiRoundParams(AiLuckLine& luckLine, AiKTables& tables) : luckLine_(luckLine), tables_(tables) {}
  AiRoundParams(const AiRoundParams&) = delete;
  AiRoundParams& operator=(const AiRoundParams&) = delete;

  // {aiParamsList, robotDealId, robotDealCount, robotDrawPro, robotDrawWinPro, playerDealId,
  // playerDealCount}: entry 1 of the list for the own seat, the others for the robots in order.
  pf::Table newAiParams(long long gameId, int hallId, int playerCount);
  // The draws of one set-up from the player row, on a generator seeded with the seed when it is
  // above 0 (the shared generator is left alone): {aiLevelList, robotDealId, ...}.
  pf::Table getRandomAiParams(const PlayerKParamsData& playerRow, int playerCount, long long seed);
  // A deal id from the overrides, the qk chance, the robot and the player weights; 0 for none.
  int getRandomControlDealId();
  const pf::Table& getLastAiParams() const { return lastAiParams_; }
  void setLastAiParams(pf::Table params) { lastAiParams_ = std::move(params); }

 private:
  // The qk factor for players who never paid, in A/B group 2.
  static constexpr double kGroup2NoChargeQ = 12;

  int controlDealId(pf::Random& random);

  AiLuckLine& luckLine_;
  AiKTables& tables_;
  pf::Table lastAiParams_ = pf::Table::object();
};

}  // namespace mj
