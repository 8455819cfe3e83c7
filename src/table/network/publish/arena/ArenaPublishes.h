#pragma once
#include <any>

#include "services/network/publish/arena/ArenaTeamPublishes.h"
#include "table/seat/SeatArenaSettleData.h"
#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The arena table pushes: the tables and their watchers (the team's pushes are the lobby's).
// Records are handed on as they arrive unless a class says otherwise; the running settlement of an
// arena table arrives through PublishSeatRealTimeSettle.
namespace mj {

// A watcher left a watched arena table.
class PublishArenaExitOnlook : public NamedPublish<ON_ARENA_EXIT_ONLOOK> {
 public:
  using NamedPublish::NamedPublish;
};

// The team's group match found its tables.
class PublishArenaMatchGroupSucceed : public NamedPublish<ON_ARENA_MATCH_GROUP_SUCCEED> {
 public:
  using NamedPublish::NamedPublish;
};

// A member's online state changed.
class PublishArenaOnline : public NamedPublish<ON_ARENA_ONLINE> {
 public:
  using NamedPublish::NamedPublish;
};

// Someone started watching an arena table.
class PublishArenaOnlook : public NamedPublish<ON_ARENA_ONLOOK> {
 public:
  using NamedPublish::NamedPublish;
};

// A chat line at an arena table: uid, content (the chat record as JSON text).
class PublishArenaSeatChat : public NamedPublish<ON_ARENA_SEAT_CHAT> {
 public:
  using NamedPublish::NamedPublish;
};

// The settlement of an arena round. The model is a SeatArenaSettleDataPtr, none without a record.
class PublishArenaSeatSettle : public NamedPublish<ON_ARENA_SEAT_SETTLE> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

// The settlement of a whole arena match.
class PublishArenaSettle : public NamedPublish<ON_ARENA_SETTLE> {
 public:
  using NamedPublish::NamedPublish;
};

}  // namespace mj
