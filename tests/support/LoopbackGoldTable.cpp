/*
 * Wires one uid's seat requests on the loopback server to a referee and sends the referee's pushes
 * back over that uid's current connection. The constructor installs the answerers; an enter
 * request starts a round, and the later seat requests act on it. Requests from another uid are
 * refused before they reach the referee.
 */
#include "support/LoopbackGoldTable.h"

#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/TableReader.h"

namespace testsupport {
namespace {

constexpr int kOk = 200;

LoopbackRoundReferee::Hooks hooksFor(LoopbackGameServer& server, int uid, std::function<void(const char*, const pf::Table&)> push) {
  LoopbackRoundReferee::Hooks hooks;
  // Only this uid is sent anything, so the record is built just once, as he sees it.
  hooks.pushAll = [push = std::move(push), uid](const char* name, const std::function<pf::Table(int)>& recordFor) {
    push(name, recordFor(uid));
  };
  hooks.connected = [&server](int seat) { return server.connectionOf(seat).has_value(); };
  hooks.nickname = [uid](int seat) { return seat == uid ? std::string("雀友") : "牌客" + std::to_string(seat % 10); };
  // The referee calls this hook without testing it, so it must be set even though it does nothing.
  hooks.ended = [](const std::map<int, long long>&) {};
  return hooks;
}

}  // namespace

LoopbackGoldTable::LoopbackGoldTable(LoopbackGameServer& server, int uid)
    : server_(server), uid_(uid), referee_(hooksFor(server, uid, [this](const char* name, const pf::Table& record) { push(name, record); })) {
  server_.setAnswerer(mj::REQUEST_SEAT_ENTER, [this](const Received& request) { return enter(request); });
  server_.setAnswerer(mj::REQUEST_SEAT_ACTION, [this](const Received& request) {
    if (request.uid != uid_) return pf::Table{{"code", mj::NetCode::SEAT::NOT_ENTER}};
    return referee_.action(uid_, request.record);
  });
  server_.setAnswerer(mj::REQUEST_SEAT_HOST, [this](const Received& request) {
    if (request.uid != uid_) return pf::Table{{"code", mj::NetCode::SEAT::NOT_ENTER}};
    return referee_.host(uid_);
  });
  server_.setAnswerer(mj::REQUEST_SEAT_NOHOST, [this](const Received& request) {
    if (request.uid != uid_) return pf::Table{{"code", mj::NetCode::SEAT::NOT_ENTER}};
    return referee_.nohost(uid_);
  });
  server_.setAnswerer(mj::REQUEST_SEAT_RESTORE, [this](const Received& request) {
    if (request.uid != uid_) return pf::Table{{"code", mj::NetCode::SEAT::NOT_ENTER}};
    return referee_.restore(uid_);
  });
}

std::optional<int> LoopbackGoldTable::runningRoom() const {
  // room_ keeps its number after a round ends, so the running state decides.
  return referee_.isRunning() ? std::optional<int>(room_) : std::nullopt;
}

// The table is formed at once: the deal follows the enter answer.
pf::Table LoopbackGoldTable::enter(const Received& request) {
  if (request.uid != uid_ || referee_.isRunning()) return {{"code", mj::NetCode::SEAT::ALREADY_ENTER}};
  room_ = pf::TableReader::fieldOr(request.record, "room", 0);
  // The round must be started first: playOn() does nothing while no round runs, and returns at
  // once when the banker is connected.
  referee_.start({uid_, kOthers[0], kOthers[1], kOthers[2]}, nextGameId_++, room_);
  referee_.playOn();
  return {{"code", kOk}};
}

void LoopbackGoldTable::push(const char* name, const pf::Table& record) {
  // Without a connection the record is dropped; it is not queued for the next login.
  if (const auto connection = server_.connectionOf(uid_)) server_.pushTo(*connection, name, record);
}

}  // namespace testsupport
