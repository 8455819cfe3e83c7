#pragma once
#include <cstdint>
#include <optional>

#include "platform/base/HostSlot.h"
#include "platform/base/Table.h"

namespace mj {

// What the feature models ask of the table engine (the online and arena tables, the seat driver)
// and of the robots (the single-play beans and the luck line). The composition root binds it where it
// registers the managers; unbound, it answers as if no table had been played and no robot existed.
class TableEngineHost : public pf::HostSlot<TableEngineHost> {
 public:
  virtual ~TableEngineHost() = default;

  // The online table (GameOnlineManager). Gold the own seat has won or lost in rounds the server
  // has not settled yet.
  virtual std::int64_t getSelfSettleGold() { return 0; }
  // The weak game kept on disk: its game id (0 when none can be taken up) and the gold the player
  // has lost in it so far (none when the kept game has none, 0 without a kept game).
  virtual int getWeakGameId() { return 0; }
  virtual std::optional<long long> getMinGold() { return 0; }
  // Takes up the weak game kept on disk, or asks the server for the table.
  virtual void restoreSeatData() {}
  // Forgets the weak game kept on disk.
  virtual void clearWeakGame() {}
  // Leaves the online table: no round and no players.
  virtual void clearTable() {}
  // The hall the player entered most often, none before any.
  virtual std::optional<int> getEnterMostHall() { return std::nullopt; }
  // The profile's gold, for the online and the arena tables (GameArenaManager).
  virtual void updateProfileGold(std::int64_t /*gold*/) {}
  // The seat driver (SeatManager): asks the server for the player's table.
  virtual void requestRestore(int /*uid*/) {}
  // The seat driver's round: adds gold to the seat of that player, when a round seats them.
  virtual void addSeatGold(int /*uid*/, std::int64_t /*gold*/) {}
  // The private hall (PrivateHallManager): the player's new total of hearts.
  virtual void setPrivateHeart(int /*heart*/) {}

  // The single-play beans (RobotManager): the own seat's and the robots'.
  virtual long long getBean() { return 0; }
  virtual void setBean(long long /*bean*/) {}
  virtual void addBean(long long /*amount*/, int /*uid*/) {}
  virtual void setBeanWithDict(const pf::Table& /*dict*/) {}
  // A single-play player's stored record, none when the uid has none.
  virtual std::optional<pf::Table> getSingleGamePlayerTable(int /*uid*/) { return std::nullopt; }

  // The robots' luck line (AiKParamsManager): a new day, a payment, a login.
  virtual void initGame() {}
  virtual void didCharge(std::optional<int> /*goodsId*/, std::optional<double> /*amount*/) {}
  virtual void didLogin() {}
  // The luck line's value K and a deal-control id drawn for the next game (arena team entries).
  virtual double getLuckK() { return 0; }
  virtual int getRandomControlDealId() { return 0; }
};

}  // namespace mj
