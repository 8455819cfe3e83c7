#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/SeatActionData.h"
#include "app/network/ProtoConfig.h"
#include "app/network/RequestBase.h"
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
class RequestChange : public RequestBase {
 public:
  explicit RequestChange(pf::Table requestModel, Callback callback = nullptr,
                         std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_CHANGE)) {}
};

// A chat line at the table: uid, content (the chat record as JSON text).
class RequestChat : public RequestBase {
 public:
  explicit RequestChat(pf::Table requestModel, Callback callback = nullptr,
                       std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_CHAT)) {}
};

// Gives up or tops up after losing the gold: uid, lose, gold.
class RequestConfirmLose : public RequestBase {
 public:
  explicit RequestConfirmLose(pf::Table requestModel, Callback callback = nullptr,
                              std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_CONFIRM_LOSE)) {}
};

// Enters a room: ai, net, uid, hall, room.
class RequestEnter : public RequestBase {
 public:
  explicit RequestEnter(pf::Table requestModel, Callback callback = nullptr,
                        std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_ENTER)) {}
};

// Leaves the table at once: uid.
class RequestForceLeave : public RequestBase {
 public:
  explicit RequestForceLeave(pf::Table requestModel, Callback callback = nullptr,
                             std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_FORCE_LEAVE)) {}
};

// Switches auto-play on: uid.
class RequestHost : public RequestBase {
 public:
  explicit RequestHost(pf::Table requestModel, Callback callback = nullptr,
                       std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_HOST)) {}
};

// Chooses the lacking suit: uid, lack.
class RequestLack : public RequestBase {
 public:
  explicit RequestLack(pf::Table requestModel, Callback callback = nullptr,
                       std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_LACK)) {}
};

// Leaves the table: uid.
class RequestLeave : public RequestBase {
 public:
  explicit RequestLeave(pf::Table requestModel, Callback callback = nullptr,
                        std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_LEAVE)) {}
};

// Switches auto-play off: uid.
class RequestNohost : public RequestBase {
 public:
  explicit RequestNohost(pf::Table requestModel, Callback callback = nullptr,
                         std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_NOHOST)) {}
};

// Gets ready for the next round: ai, net, uid, hall, room.
class RequestReady : public RequestBase {
 public:
  explicit RequestReady(pf::Table requestModel, Callback callback = nullptr,
                        std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_READY)) {}
};

// Asks for the whole table again: uid.
class RequestRestore : public RequestBase {
 public:
  explicit RequestRestore(pf::Table requestModel, Callback callback = nullptr,
                          std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_RESTORE)) {}
};

// The settlement of a table the client ran itself: gameId, roomId, settles (uid, gold, deltaGold,
// points, winStatus per player), clearUids, keepalive.
class RequestSettle : public RequestBase {
 public:
  explicit RequestSettle(pf::Table requestModel, Callback callback = nullptr,
                         std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_SEAT_SETTLE)) {}
};

}  // namespace mj
