/*
 * Serves mails, marquee texts and a notice from memory to the message requests of a loopback game
 * server. The constructor registers handlers that capture this object, which must outlive their
 * use. They read the state at each request, so what a test sets later shows in the next answer.
 * awardFor() marks a mail done, and the goods flags and the counts of systemInfoFields() follow
 * from that.
 */
#include "support/hall/LoopbackMessages.h"

#include "platform/base/TableReader.h"

namespace testsupport {

using pf::TableReader;

LoopbackMessages::LoopbackMessages(LoopbackGameServer& server) : server_(server) {
  server.setAnswerer("msg_system_msg_list", [this](const LoopbackGameServer::Received& r) { return listFor(r); });
  server.setAnswerer("msg_unread", [this](const LoopbackGameServer::Received& r) { return unreadFor(r); });
  server.setAnswerer("msg_award", [this](const LoopbackGameServer::Received& r) { return awardFor(r); });
  server.setAnswerer("user_get_marquee_info",
                     [this](const LoopbackGameServer::Received&) { return pf::Table{{"code", 200}, {"contents", marqueeLines()}}; });
  server.setAnswerer("user_get_notice_info", [this](const LoopbackGameServer::Received&) {
    // A copy, so that the code stays out of the stored notice; without a notice the answer is the
    // code alone.
    pf::Table answer = notice_.is_object() ? notice_ : pf::Table::object();
    answer["code"] = 200;
    return answer;
  });
}

pf::Table LoopbackMessages::wireMail(const Mail& mail) {
  // The content travels as JSON text inside the record, so the reader parses it a second time. A
  // mail without items has no "items" key.
  pf::Table content{{"title", mail.title}, {"message", mail.message}};
  if (!mail.items.empty()) content["items"] = mail.items;
  return {{"id", mail.id}, {"timestamp", mail.timestamp}, {"content", content.dump()}, {"done", mail.done}};
}

pf::Table LoopbackMessages::marqueeLines() const {
  pf::Table lines = pf::Table::array();
  for (const std::string& text : marquee_) lines.push_back({{"content", text}, {"times", 1}});
  return lines;
}

pf::Table LoopbackMessages::listFor(const LoopbackGameServer::Received& request) {
  // The mailbox is chosen by the record's uid field, not by the connection's login; a missing one
  // reads as 0.
  const auto uid = TableReader::fieldOr(request.record, "uid", std::int64_t{0});
  const auto from = TableReader::fieldOr(request.record, "lastTimestamp", std::int64_t{0});
  pf::Table msgs = pf::Table::array();
  for (const Mail& mail : mails_[uid]) {
    if (mail.timestamp >= from) msgs.push_back(wireMail(mail));
  }
  return {{"code", 200}, {"msgs", msgs}};
}

// The count takes in claimed mails, the flags do not: a lone claimed phone-credit mail gives
// sysMessageNum 1 and hasHuafei false.
pf::Table LoopbackMessages::unreadFor(const LoopbackGameServer::Received& request) {
  const auto uid = TableReader::fieldOr(request.record, "uid", std::int64_t{0});
  const auto from = TableReader::fieldOr(request.record, "sysLastTime", std::int64_t{0});
  int count = 0;
  bool huafei = false, real = false;
  for (const Mail& mail : mails_[uid]) {
    if (mail.timestamp < from) continue;
    ++count;
    huafei = huafei || (mail.huafei && !mail.done);
    real = real || (mail.real && !mail.done);
  }
  return {{"code", 200}, {"sysMessageNum", count}, {"usrMessageNum", 0}, {"hasHuafei", huafei}, {"hasReal", real}};
}

pf::Table LoopbackMessages::awardFor(const LoopbackGameServer::Received& request) {
  const auto uid = TableReader::fieldOr(request.record, "uid", std::int64_t{0});
  const int id = TableReader::fieldOr(request.record, "id", 0);
  for (Mail& mail : mails_[uid]) {
    // A claimed mail is passed over without ending the search, so of two mails with the same id
    // the second can still be claimed.
    if (mail.id != id || mail.done) continue;
    mail.done = true;
    return {{"code", 200}, {"id", id}, {"items", mail.items}};
  }
  return {{"code", kMailDone}, {"id", id}};
}

// Unlike unreadFor(), this counts unclaimed mails of any age: of three mails with one claimed it
// gives 2.
pf::Table LoopbackMessages::systemInfoFields(std::int64_t uid, pf::Table fields) {
  if (!marquee_.empty()) fields["contentsMarquee"] = marqueeLines();
  if (notice_.is_object()) fields["notice"] = notice_;
  int count = 0;
  bool huafei = false, real = false;
  for (const Mail& mail : mails_[uid]) {
    if (mail.done) continue;
    ++count;
    huafei = huafei || mail.huafei;
    real = real || mail.real;
  }
  fields["sysMessageNum"] = count;
  fields["usrMessageNum"] = 0;
  fields["hasHuafei"] = huafei;
  fields["hasReal"] = real;
  return fields;
}

void LoopbackMessages::pushSysMarquee(int connection, const std::string& content, int times) {
  server_.pushTo(connection, "on_sys_marquee_info", {{"list", pf::Table::array({{{"content", content}, {"times", times}}})}});
}

}  // namespace testsupport
