#pragma once
#include <memory>
#include <optional>
#include <string>

#include "table/seat/SeatActionData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "platform/base/Table.h"

// The table messages. Each class sends under its message constant unless the creator names another
// message; every answer is handed on as it is.
namespace mj {

// A table action. Its model is the action record, whose table form is taken when the channel sends,
// not at construction; the base's plain model stays empty.
class RequestAction : public RequestBase {
 public:
  explicit RequestAction(SeatActionDataPtr action, Callback callback = nullptr,
                         std::optional<std::string> name = std::nullopt)
      : RequestBase(pf::Table(), std::move(callback), name.value_or(REQUEST_SEAT_ACTION)),
        action_(std::move(action)) {}

  const SeatActionDataPtr& getActionData() const { return action_; }
  // The record's table form; nothing without a record, which the channels refuse.
  pf::Table model2RequestData(const pf::Table&) const override { return action_ ? action_->toTable() : pf::Table(); }

 private:
  SeatActionDataPtr action_;
};

// Changes table: ai, net, uid, hall, room.
class RequestChange : public NamedRequest<REQUEST_SEAT_CHANGE> {
 public:
  using NamedRequest::NamedRequest;
};

// A chat line at the table: uid, content (the chat record as JSON text).
class RequestChat : public NamedRequest<REQUEST_SEAT_CHAT> {
 public:
  using NamedRequest::NamedRequest;
};

// Gives up or tops up after losing the gold: uid, lose, gold.
class RequestConfirmLose : public NamedRequest<REQUEST_SEAT_CONFIRM_LOSE> {
 public:
  using NamedRequest::NamedRequest;
};

// Enters a room: ai, net, uid, hall, room.
class RequestEnter : public NamedRequest<REQUEST_SEAT_ENTER> {
 public:
  using NamedRequest::NamedRequest;
};

// Leaves the table at once: uid.
class RequestForceLeave : public NamedRequest<REQUEST_SEAT_FORCE_LEAVE> {
 public:
  using NamedRequest::NamedRequest;
};

// Switches auto-play on: uid.
class RequestHost : public NamedRequest<REQUEST_SEAT_HOST> {
 public:
  using NamedRequest::NamedRequest;
};

// Chooses the lacking suit: uid, lack.
class RequestLack : public NamedRequest<REQUEST_SEAT_LACK> {
 public:
  using NamedRequest::NamedRequest;
};

// Leaves the table: uid.
class RequestLeave : public NamedRequest<REQUEST_SEAT_LEAVE> {
 public:
  using NamedRequest::NamedRequest;
};

// Switches auto-play off: uid.
class RequestNohost : public NamedRequest<REQUEST_SEAT_NOHOST> {
 public:
  using NamedRequest::NamedRequest;
};

// Gets ready for the next round: ai, net, uid, hall, room.
class RequestReady : public NamedRequest<REQUEST_SEAT_READY> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the whole table again: uid.
class RequestRestore : public NamedRequest<REQUEST_SEAT_RESTORE> {
 public:
  using NamedRequest::NamedRequest;
};

// The settlement of a table the client ran itself: gameId, roomId, settles (uid, gold, deltaGold,
// points, winStatus per player), clearUids, keepalive.
class RequestSettle : public NamedRequest<REQUEST_SEAT_SETTLE> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
