#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/seat/SeatArenaSettleData.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatOnlineSettleData.h"
#include "table/seat/SeatPrivateSettleData.h"
#include "platform/base/Table.h"

namespace mj {

class SeatData;

// The end of one round and its settlement: the local gold changes after a win, the settle request
// of a weak game, the merge of the server's settle message, the players' gold and streaks, and the
// bus event "didSeatEnd". The final action and the server's settle message may come in either
// order; the round completes once, on whichever comes last.
class SeatRoundEnd {
 public:
  // Hands a weak game's settle table and keep-table value to the online table's settle request.
  using SettleSender = std::function<void(const pf::Table& settle, bool keepalive)>;

  SeatRoundEnd(std::shared_ptr<SeatData> round, SettleSender sendSettle);

  const std::shared_ptr<SeatData>& getSeatData() const { return round_; }

  // After a win: locally tracked gold moves first, then the round ends.
  void guoBiaoSettle();
  // Ends the round once (the round's status becomes the end status) and starts its settlement.
  void endSettle(std::optional<bool> keepalive);
  bool getIsEnded() const { return ended_; }
  // Every seated player's gold within the room's bounds.
  bool checkKeepalive() const;
  // Completes the settlement when everything it needs is there; safe to call at any time.
  void didSettle();
  bool getIsDidSettle() const { return didSettle_; }

  bool onlineSettle(SeatOnlineSettleDataPtr message);
  bool privateSettle(SeatPrivateSettleDataPtr message);
  bool arenaSettle(SeatArenaSettleDataPtr message);

  // Built once, when it can be: at a server-driven table only after the end and the message.
  SeatLocalSettleDataPtr getLocalSettleData();
  // The settle request's body, built once from the settlement record.
  std::optional<pf::Table> getWeakSettle();

  // The players left without gold are the round's own list, which its stored form carries and its
  // running settlements add to.
  void addBeClearUid(int uid);
  const std::optional<std::vector<int>>& getBeClearUids() const;
  bool getIsNeedShowSettleLayer() const { return needShowSettleLayer_; }
  void setIsNeedShowSettleLayer(bool flag) { needShowSettleLayer_ = flag; }
  // The server's settlement of the round has come (online, private or arena, by the round's mode).
  bool hasServerMessage() const;

 private:
  // Keeps the mode's message and tries to complete.
  template <class Message>
  bool keepMessage(std::shared_ptr<Message> message, std::shared_ptr<Message>& slot);
  // Merges the mode's message into the record and gives its rows; none while it has not arrived.
  const SeatSettleMessageData* takeServerMessage(SeatLocalSettleData& record);

  std::shared_ptr<SeatData> round_;
  SettleSender sendSettle_;
  SeatLocalSettleDataPtr localSettleData_;
  SeatOnlineSettleDataPtr onlineSettleData_;
  SeatPrivateSettleDataPtr privateSettleData_;
  SeatArenaSettleDataPtr arenaSettleData_;
  std::shared_ptr<SeatSettleMessageData> mergedMessage_;
  std::optional<pf::Table> weakSettle_;
  bool ended_ = false;
  bool didSettle_ = false;
  bool needShowSettleLayer_ = false;
};

}  // namespace mj
