/*
 * Answers four profile requests from maps keyed by player uid, so what one request stores the next
 * one reads back. The constructor ties each request name to a handler, and tests seed the same
 * maps through the setters. Claims depend on progress set earlier, by a test or by reach. Password
 * checks go to the external book once one is given, otherwise to the local map.
 */
#include "support/hall/LoopbackProfile.h"

#include "platform/base/TableReader.h"

namespace testsupport {
namespace {

// The player is the uid in the record, not the connection's; a record without one shares the
// entries of uid 0.
std::int64_t uidOf(const LoopbackGameServer::Received& request) {
  return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
}

}  // namespace

LoopbackProfile::LoopbackProfile(LoopbackGameServer& server) : server_(server) {
  server.setAnswerer("user_get_achievement_info", [this](const LoopbackGameServer::Received& r) { return infoFor(r); });
  server.setAnswerer("user_get_achievement_award", [this](const LoopbackGameServer::Received& r) { return awardFor(r); });
  server.setAnswerer("user_setting_info", [this](const LoopbackGameServer::Received& r) { return settingFor(r); });
  server.setAnswerer("user_setting_password", [this](const LoopbackGameServer::Received& r) { return passwordFor(r); });
}

pf::Table LoopbackProfile::infoFor(const LoopbackGameServer::Received& request) {
  pf::Table list = pf::Table::array();
  for (const auto& [id, state] : progress_[uidOf(request)]) {
    list.push_back({{"id", id}, {"progress", state.progress}, {"done", state.done}});
  }
  return {{"code", 200}, {"achievements", list}};
}

pf::Table LoopbackProfile::awardFor(const LoopbackGameServer::Received& request) {
  const int id = pf::TableReader::fieldOr(request.record, "id", 0);
  Progress& state = progress_[uidOf(request)][id];
  // Any progress above 0 counts as reached, as no goal is kept: progress 3 pays once, then done
  // refuses the second claim.
  if (state.done || state.progress <= 0) return {{"code", kNotReached}, {"id", id}};
  state.done = true;
  pf::Table answer = {{"code", 200}, {"id", id}};
  if (auto it = rewards_.find(id); it != rewards_.end()) answer["items"] = it->second;
  return answer;
}

pf::Table LoopbackProfile::settingFor(const LoopbackGameServer::Received& request) {
  // A nonzero code refuses requests before anything is stored, until it is set back to 0.
  if (infoCode_ != 0) return {{"code", infoCode_}};
  pf::Table& profile = profiles_[uidOf(request)];
  if (!profile.is_object()) profile = pf::Table::object();
  for (const char* field : {"nickname", "sex", "newtitle", "title", "icon", "city"}) {
    if (request.record.contains(field)) profile[field] = request.record[field];
  }
  return {{"code", 200}};
}

pf::Table LoopbackProfile::passwordFor(const LoopbackGameServer::Received& request) {
  const std::int64_t uid = uidOf(request);
  const std::string old = pf::TableReader::fieldOr(request.record, "oldPassword", std::string());
  const std::string fresh = pf::TableReader::fieldOr(request.record, "newPassword", std::string());
  const auto kept = passwords_.find(uid);
  // Without a book, a uid with no stored password passes with any old one.
  const bool right = book_ ? book_->isRight(uid, old) : kept == passwords_.end() || kept->second == old;
  if (!right) return {{"code", kPasswordError}};
  if (fresh.empty()) return {{"code", 500}};
  if (book_) {
    book_->change(uid, fresh);
  } else {
    passwords_[uid] = fresh;
  }
  return {{"code", 200}};
}

void LoopbackProfile::reach(std::int64_t uid, int id, int goal) {
  // The progress is kept even when the player is offline and no push goes out; done stays as it
  // was, so a claimed achievement stays claimed.
  Progress& state = progress_[uid][id];
  state.progress = goal;
  if (auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, "on_usr_achievement", {{"id", id}});
}

void LoopbackProfile::pushTitles(std::int64_t uid, const std::vector<int>& titles) {
  if (auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, "on_title", {{"title", pf::Table(titles)}});
}

}  // namespace testsupport
