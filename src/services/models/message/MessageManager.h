#pragma once
#include <cstdint>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/message/MessageData.h"
#include "platform/base/Table.h"

namespace mj {

// Messages. Standing in until the mail feature is built: the system messages are held as given
// (`setSysDataArr`, newest first) and not stored on the phone; the list and claim requests are only
// logged, and a claim's answer is handed in through `responseMessageAward`. Deleting and the unread
// state work on the held list as the inbox needs them; the message counts are only logged.
class MessageManager : public ManagerBase {
 public:
  static constexpr const char* kResponseSystemMessageList = "responseSystemMessageList";
  static constexpr const char* kDidDeleteMessageData = "didDeleteMessageData";
  static constexpr const char* kResponseMessageAward = "responseMessageAward";

  // Its red point: on while the server counts unread mail, and after the inbox was shown only
  // while a message holds an unclaimed award.
  virtual bool getIsHasUnread() { return hasUnread_; }
  virtual int getUnreadNum() { return unreadNum_; }
  // Mail (or items) holding real goods, or phone credit, show that word on the point.
  virtual bool getHasReal() { return hasReal_; }
  virtual bool getHasHuafei() { return hasHuafei_; }
  virtual long long getSysLastTime();
  virtual void updateMessageNumInfo(const pf::Table& info);
  virtual void clearOldLocalData();

  const std::vector<MessageDataPtr>& getSysDataArr() const { return sysDataArr_; }
  void setSysDataArr(std::vector<MessageDataPtr> messages) { sysDataArr_ = std::move(messages); }
  // The inbox was shown: the server's count and the goods flags are cleared.
  void didShowAlert();
  virtual void requestSystemMessageList(std::int64_t uid);
  virtual void requestMessageAward(std::int64_t uid, int id);
  // The claim's answer: a success marks the message claimed and announces "responseMessageAward"
  // with {id, award: {items, vipItems}} (no award without items); a failure changes nothing.
  void responseMessageAward(int id, bool success);
  // Drops the message of that id and announces "didDeleteMessageData"; no request is sent.
  virtual void deleteMessageDataWithId(int id);

 private:
  MessageDataPtr findMessage(int id) const;
  void updateUnread();

  std::vector<MessageDataPtr> sysDataArr_;
  bool hasUnread_ = false;
  int unreadNum_ = 0;
  bool hasReal_ = false;
  bool hasHuafei_ = false;
};

}  // namespace mj
