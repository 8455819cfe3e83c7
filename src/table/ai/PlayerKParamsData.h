#pragma once
#include "table/ai/KParamsData.h"
#include "platform/base/Random.h"

namespace mj {

// A K row of the player: besides the draw weights, the weights of the robots' AI levels, the
// deal counts of pre-arranged hands and the player's own deal-id weights. A player never doubles.
class PlayerKParamsData : public KParamsData {
 public:
  static std::shared_ptr<PlayerKParamsData> create(const pf::Table& table);
  // The row used for a K without a row: robots at the normal level, every draw random.
  static std::shared_ptr<PlayerKParamsData> neutral();

  int getGoodAiWeight() const { return goodAiWeight_; }
  int getNormalAiWeight() const { return normalAiWeight_; }
  int getBadAiWeight() const { return badAiWeight_; }
  int getControlRobotCount() const { return controlRobotCount_; }
  int getPlayerDealCount() const { return playerDealCount_; }
  int getBestDealCount() const { return bestDealCount_; }
  // Deal id → weight; null when the row has none.
  const pf::Table& getDealIdWeight() const { return dealIdWeight_; }
  void setGoodAiWeight(int v) { goodAiWeight_ = v; }
  void setNormalAiWeight(int v) { normalAiWeight_ = v; }
  void setBadAiWeight(int v) { badAiWeight_ = v; }
  void setControlRobotCount(int v) { controlRobotCount_ = v; }
  void setPlayerDealCount(int v) { playerDealCount_ = v; }
  void setBestDealCount(int v) { bestDealCount_ = v; }
  void setDealIdWeight(pf::Table v) { dealIdWeight_ = std::move(v); }

  KParamsDataPtr clone() const override;
  pf::Table toTable() const override;
  bool getDoubleRandom(double points) const override;
  // AI level 2, 3 or 4 by the three weights; 1 only when all three are 0. A round's set-up draws
  // from its own generator, seeded by the game id.
  int getRandomAiLevel(pf::Random& random = pf::random()) const;
  // A deal id drawn by the deal-id weights; 0 without weights.
  int getRandomDealId(pf::Random& random = pf::random()) const;

 protected:
  PlayerKParamsData() = default;
  void readTable(const pf::Table& table) override;

 private:
  int goodAiWeight_ = 0;
  int normalAiWeight_ = 0;
  int badAiWeight_ = 0;
  int controlRobotCount_ = 0;
  int playerDealCount_ = 0;
  int bestDealCount_ = 0;
  pf::Table dealIdWeight_;
};

}  // namespace mj
