#pragma once
#include <cstdint>
#include <optional>

#include "services/TableEngineHost.h"

namespace mj {

// The table engine's side of what the feature models ask of it and of the robots, answered by the
// registry's online, arena and seat managers, the single-play robots and the luck line.
class TableEngineHostBinding : public TableEngineHost {
 public:
  std::int64_t getSelfSettleGold() override;
  int getWeakGameId() override;
  std::optional<long long> getMinGold() override;
  void restoreSeatData() override;
  void clearWeakGame() override;
  void clearTable() override;
  std::optional<int> getEnterMostHall() override;
  void updateProfileGold(std::int64_t gold) override;
  void requestRestore(int uid) override;
  void addSeatGold(int uid, std::int64_t gold) override;
  void setPrivateHeart(int heart) override;

  long long getBean() override;
  void setBean(long long bean) override;
  void addBean(long long amount, int uid) override;
  void setBeanWithDict(const pf::Table& dict) override;
  std::optional<pf::Table> getSingleGamePlayerTable(int uid) override;

  void initGame() override;
  void didCharge(std::optional<int> goodsId, std::optional<double> amount) override;
  void didLogin() override;
  double getLuckK() override;
  int getRandomControlDealId() override;
};

}  // namespace mj
