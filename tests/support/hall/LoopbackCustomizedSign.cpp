/*
 * Answers the sign-in's info and award requests from one State per uid, created with its defaults
 * when first asked for. Both take the uid from the request's record, not from the connection, so
 * requests that name none share the state of uid 0.
 */
#include "support/hall/LoopbackCustomizedSign.h"

#include "platform/base/TableReader.h"

namespace testsupport {
namespace {

std::int64_t uidOf(const LoopbackGameServer::Received& request) {
  return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
}

}  // namespace

LoopbackCustomizedSign::LoopbackCustomizedSign(LoopbackGameServer& server) {
  server.setAnswerer("activity_tcp_oppo_sign_info", [this](const LoopbackGameServer::Received& r) { return infoFor(r); });
  server.setAnswerer("activity_tcp_oppo_get_sign_award",
                     [this](const LoopbackGameServer::Received& r) { return awardFor(r); });
}

pf::Table LoopbackCustomizedSign::infoFor(const LoopbackGameServer::Received& request) {
  const State& state = stateOf(uidOf(request));
  return {{"code", 200}, {"resVer", state.resVer}, {"enableAward", state.enableAward}, {"items", state.items}};
}

pf::Table LoopbackCustomizedSign::awardFor(const LoopbackGameServer::Received& request) {
  State& state = states_[uidOf(request)];
  // A set failure code outranks the taken check, so a uid whose award is already closed gets it
  // too.
  if (awardCode_ != 200) return {{"code", awardCode_}};
  if (!state.enableAward) return {{"code", kTakenCode}};
  state.enableAward = false;
  return {{"code", 200}, {"items", state.items}};
}

}  // namespace testsupport
