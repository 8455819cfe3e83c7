#pragma once
#include <memory>
#include <string>
#include <vector>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "platform/base/Table.h"

namespace mj {

// A national-standard settle row: adds the seat's part in the win ("自摸", "被自摸", "捉炮胡",
// "点炮" or "").
class GuoBiaoSeatLocalSettlePlayerData : public SeatLocalSettlePlayerData {
 public:
  // A row from an arena player's settlement {uid, player, settleInfo}; none without player or
  // settleInfo. The player table carries nickname, icon, sex, newtitle, arenaLv and fromName.
  static std::shared_ptr<GuoBiaoSeatLocalSettlePlayerData> createWithTable(const pf::Table& table);

  const std::string& getWinActionName() const { return winActionName_; }
  void setWinActionName(std::string name) { winActionName_ = std::move(name); }

  // The ids of the row's patterns in their order.
  std::vector<int> getPoints() const override;

 protected:
  void build(const pf::Table& table) override;

 private:
  std::string winActionName_;
};

using GuoBiaoSeatLocalSettlePlayerDataPtr = std::shared_ptr<GuoBiaoSeatLocalSettlePlayerData>;

}  // namespace mj
