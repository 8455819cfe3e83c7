#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's messages to the player on a loopback server: system mails per uid (sent
// times, content JSON, items), marquee texts, the notice and the unread counts. It answers
// "msg_system_msg_list" with the mails from `lastTimestamp` on, "msg_unread" with their count and
// goods flags, "msg_award" by claiming the mail's items once (MAIL_DONE for a claimed or unknown
// mail), "user_get_marquee_info" with the texts and "user_get_notice_info" with the notice; and
// it gives the matching fields of "on_user_system_info" and pushes "on_sys_marquee_info".
class LoopbackMessages {
 public:
  static constexpr int kMailDone = 1301;

  struct Mail {
    int id = 0;
    std::int64_t timestamp = 0;
    std::string title;
    std::string message;
    pf::Table items = pf::Table::array();
    bool done = false;
    bool huafei = false;  // an item of the mail is phone credit
    bool real = false;    // an item of the mail is real goods
  };

  explicit LoopbackMessages(LoopbackGameServer& server);

  void addMail(std::int64_t uid, Mail mail) { mails_[uid].push_back(std::move(mail)); }
  void setMarquee(std::vector<std::string> texts) { marquee_ = std::move(texts); }
  // The notice's fields {id, model, content, btnTitle, actionInfo}; null for none.
  void setNotice(pf::Table notice) { notice_ = std::move(notice); }
  const std::vector<Mail>& mailsOf(std::int64_t uid) { return mails_[uid]; }

  // The marquee, notice and mail-count fields of the system information, merged into `fields`.
  pf::Table systemInfoFields(std::int64_t uid, pf::Table fields = pf::Table::object());
  void pushSysMarquee(int connection, const std::string& content, int times);

 private:
  pf::Table listFor(const LoopbackGameServer::Received& request);
  pf::Table unreadFor(const LoopbackGameServer::Received& request);
  pf::Table awardFor(const LoopbackGameServer::Received& request);
  pf::Table marqueeLines() const;
  static pf::Table wireMail(const Mail& mail);

  LoopbackGameServer& server_;
  std::map<std::int64_t, std::vector<Mail>> mails_;
  std::vector<std::string> marquee_;
  pf::Table notice_;
};

}  // namespace testsupport
