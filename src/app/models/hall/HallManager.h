#pragma once
#include <map>
#include <optional>
#include <vector>

#include "app/models/base/ManagerBase.h"
#include "app/models/hall/HallData.h"

namespace mj {

// The hall catalogue: lookups by id, the halls that single play and the home screen show, and
// the online count of each hall. The shown lists are worked out once and kept.
class HallManager : public ManagerBase {
 public:
  static constexpr int kHomeHallCount = 4;
  static constexpr int kDefaultHotHall = 203;

  void initConfig() override;
  void reloadConfig() override;

  // The hall of the id, or none.
  const HallData* getHallWithId(int hallId);
  // Ids of the shown single-play halls, by priority.
  const std::vector<int>& getShowSingleHallIdList();
  // The halls on the home menu: the online parameter "homeShowHallId" above 0 shows only that
  // hall; a negative value shows its absolute value to players with an odd id and all halls to the
  // others; otherwise every shown online hall by priority, the most-entered hall moved up to the
  // fourth place when it stands beyond it.
  const std::vector<HallData>& getShowOnlineHallDataAtHome();

  // Asks the game server for the online counts; the answer goes to responseHallOnlineNum.
  virtual void requestHallOnlineNum(int uid);
  // Keeps the counts of an answer ({code, halls: [{hall, number}]}) sorted: the first four home
  // halls first, then more players first; announces them as the answer's message {code, data}.
  void responseHallOnlineNum(const pf::Table& answer);
  int getHallOnlineNum(int hallId) const;
  int getHotHall() const;

 private:
  std::vector<HallData> shownOfMode(int mode);
  std::vector<HallData> halls_;
  std::optional<std::vector<int>> showSingleHallIds_;
  std::optional<std::vector<HallData>> homeHalls_;
  std::vector<std::pair<int, int>> onlineNums_;  // hall, number; sorted as shown
};

}  // namespace mj
