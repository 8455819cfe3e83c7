#pragma once
#include <map>
#include <optional>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/hall/HallData.h"
#include "services/network/SocketClient.h"

namespace mj {

// The hall catalogue: lookups by id, the halls that the screens show, the online count of each
// hall and the hot hall. The shown lists and the home list are worked out once and kept, even
// across a reload of the hall table.
class HallManager : public ManagerBase {
 public:
  static constexpr int kHomeHallCount = 4;
  static constexpr int kDefaultHotHall = 203;

  void initConfig() override;
  void reloadConfig() override;

  const std::map<int, HallData>& getHallDataDict();
  void setHallDataDict(std::map<int, HallData> halls) { halls_ = std::move(halls); }
  // The hall of the id, or none.
  const HallData* getHallWithId(int hallId);

  // The shown online (mode 2) and single (mode 1) halls, by priority.
  const std::vector<HallData>& getShowOnlineHallData();
  const std::vector<HallData>& getShowSingleHallData();
  void setShowOnlineHallData(std::vector<HallData> halls) { showOnline_ = std::move(halls); }
  void setShowSingleHallData(std::vector<HallData> halls) { showSingle_ = std::move(halls); }
  const std::vector<int>& getShowOnlineHallIdList();
  const std::vector<int>& getShowSingleHallIdList();
  void setShowOnlineHallIdList(std::vector<int> ids) { showOnlineIds_ = std::move(ids); }
  void setShowSingleHallIdList(std::vector<int> ids) { showSingleIds_ = std::move(ids); }
  // The halls on the home menu: the online parameter "homeShowHallId" above 0 shows only that
  // hall; a negative value shows its absolute value to players with an odd id and all halls to the
  // others; otherwise every shown online hall by priority, the most-entered hall moved up to the
  // fourth place when it stands beyond it.
  const std::vector<HallData>& getShowOnlineHallDataAtHome();

  // Asks the game server for the online counts; the answer goes to responseHallOnlineNum.
  virtual SendResult requestHallOnlineNum(int uid);
  // Keeps the counts of an answer ({code, halls: [{hall, number}]}) sorted: the first four shown
  // online halls first, then more players first; announces them as the answer's message {code, data}.
  void responseHallOnlineNum(const pf::Table& answer);
  int getHallOnlineNum(int hallId) const;
  int getHotHall() const;

 private:
  std::vector<HallData> shownOfMode(int mode);
  static std::vector<int> idsOf(const std::vector<HallData>& halls);
  int homeParameter() const;

  std::map<int, HallData> halls_;
  std::optional<std::vector<HallData>> showOnline_;
  std::optional<std::vector<HallData>> showSingle_;
  std::optional<std::vector<int>> showOnlineIds_;
  std::optional<std::vector<int>> showSingleIds_;
  std::optional<std::vector<HallData>> homeHalls_;
  std::vector<std::pair<int, int>> onlineNums_;  // hall, number; sorted as shown
};

}  // namespace mj
