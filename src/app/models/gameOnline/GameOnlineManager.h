#pragma once
#include <map>
#include <optional>

#include "app/models/base/GameManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The online mode manager, as far as the table's restore and the login need it: a settle request
// the server has not accepted is sent again, else the server is asked for the table; the stored
// weak game is named, forgotten or dropped; a chosen room is handed to the seat driver. Ready,
// changing tables and bringing a stored weak game back come with the online-play screens, and with
// them the last hall and the entry counts are kept across runs.
class GameOnlineManager : public GameManagerBase {
 public:
  void restoreSeatData() override;
  // Drops the seat driver's round when it is an online one; a single-play round runs on.
  void initSeatData() override;

  // The game id of the stored weak game that the server may still hold (its pending settlement's
  // game, else the stored table's), 0 for none.
  virtual int getWeakGameId();
  // The stored table's minGold, 0 when none is stored.
  virtual long long getMinGold();
  // Stores the weak table, or forgets it with none.
  virtual void saveWeakGame(const std::optional<pf::Table>& seatTable);

  // The last online hall entered, or none.
  std::optional<int> getLateHallId() const { return lateHallId_; }
  void setLateHallId(std::optional<int> hallId) { lateHallId_ = hallId; }
  // Counts an entry into the hall.
  void addEnterHallCount(int hallId);
  // The hall entered most, when more than kMostHallEntries times; else none.
  std::optional<int> getEnterMostHall() const;
  static constexpr int kMostHallEntries = 5;

 protected:
  std::optional<long long> getPlayerGold() override;
  void setUpRoom(const RoomData& room) override;

 private:
  std::optional<int> lateHallId_;
  std::map<int, int> enterHallCounts_;
};

}  // namespace mj
