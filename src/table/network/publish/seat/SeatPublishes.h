#pragma once
#include <any>

#include "table/seat/SeatActionData.h"
#include "table/seat/SeatOnlineSettleData.h"
#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The table pushes. Each class listens to its push constant unless the creator names another push;
// records are handed on as they arrive unless a class says otherwise. In single play and weak games
// the seat driver sends the same events itself, and they are converted alike.
namespace mj {

// A seat gave up or topped up after losing its gold: uid, lose, gold.
class PublishConfirmLose : public NamedPublish<ON_SEAT_CONFIRM_LOSE> {
 public:
  using NamedPublish::NamedPublish;
};

// The round flowed: the wall is exhausted.
class PublishFlow : public NamedPublish<ON_SEAT_FLOW> {
 public:
  using NamedPublish::NamedPublish;
};

// A seat switched auto-play on: uid.
class PublishHost : public NamedPublish<ON_SEAT_HOST> {
 public:
  using NamedPublish::NamedPublish;
};

// A seat chose its void suit: uid, lack.
class PublishLack : public NamedPublish<ON_SEAT_LACK> {
 public:
  using NamedPublish::NamedPublish;
};

// The last action of the table. The model is a SeatActionDataPtr, null for a record that does not
// make an action.
class PublishLastAction : public NamedPublish<ON_SEAT_LAST_ACTION> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

// A seat switched auto-play off: uid.
class PublishNohost : public NamedPublish<ON_SEAT_NOHOST> {
 public:
  using NamedPublish::NamedPublish;
};

// The running settlement of a kong or a win in the regional families; the seat driver and the arena
// table manager both listen to it.
class PublishSeatRealTimeSettle : public NamedPublish<ON_SEAT_REAL_TIME_SETTLE> {
 public:
  using NamedPublish::NamedPublish;
};

// A round starts: the seat table.
class PublishStart : public NamedPublish<ON_SEAT_START> {
 public:
  using NamedPublish::NamedPublish;
};

// A seated player's gold changed: uid, gold.
class PublishUserGold : public NamedPublish<ON_USER_GOLD> {
 public:
  using NamedPublish::NamedPublish;
};

// A chat line at an online table: uid, content (the chat record as JSON text).
class PublishChat : public NamedPublish<ON_SEAT_CHAT> {
 public:
  using NamedPublish::NamedPublish;
};

// A player sat down at the online table.
class PublishEnter : public NamedPublish<ON_SEAT_ENTER> {
 public:
  using NamedPublish::NamedPublish;
};

// A player was made to leave the table.
class PublishForceLeave : public NamedPublish<ON_SEAT_FORCE_LEAVE> {
 public:
  using NamedPublish::NamedPublish;
};

// A player left the table.
class PublishLeave : public NamedPublish<ON_SEAT_LEAVE> {
 public:
  using NamedPublish::NamedPublish;
};

// A player is ready for the next round.
class PublishReady : public NamedPublish<ON_SEAT_READY> {
 public:
  using NamedPublish::NamedPublish;
};

// The settlement of an online round. The model is a SeatOnlineSettleDataPtr, none without a record.
class PublishSettle : public NamedPublish<ON_SEAT_SETTLE> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

}  // namespace mj
