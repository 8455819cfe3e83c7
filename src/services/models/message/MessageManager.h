#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/message/MessageData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;

// The system mailbox, kept on the device in one state file per player so the server only sends
// what is newer than the last mail seen (or deleted). It holds the server's unread count and
// goods flags until the inbox is shown, counts unclaimed attachments for the red point, claims
// and deletes mails, and forgets mails that are seven days old when the file is loaded.
class MessageManager : public ManagerBase {
 public:
  static constexpr const char* kResponseSystemMessageList = "responseSystemMessageList";
  static constexpr const char* kResponseMessageUnread = "responseMessageUnread";
  static constexpr const char* kDidDeleteMessageData = "didDeleteMessageData";
  static constexpr const char* kResponseMessageAward = "responseMessageAward";
  static constexpr const char* kResponseSendSystemMessage = "responseSendSystemMessage";
  static constexpr const char* kDidUpdateMessageIsHasUnread = "kDidUpdateMessageIsHasUnread";
  static constexpr const char* kBadParameters = "参数错误";

  MessageManager();
  ~MessageManager() override;
  // Opens the stored player's file and loads its mails; reopens on "didResponseSelfInfo" when
  // the stored player changed.
  void init() override;
  void clear() override;
  void didDisconnectedSocket() override { clearOldLocalData(); }
  void didDisconnectedHttp() override { clearOldLocalData(); }

  // The newest time among the stored and the deleted mails; seven days ago without either.
  virtual long long getSysLastTime();
  SendResult requestSystemMessageList(std::int64_t uid);
  SendResult requestMessageUnread(std::int64_t uid);
  SendResult requestMessageAward(std::int64_t uid, int id);
  // Developer tools only: `uids` a list of player ids, or {-1} for every player.
  SendResult requestSendSystemMessage(const pf::Table& uids, const std::string& content);
  // The counts of the system information: sysNum, hasHuafei, hasReal.
  virtual void updateMessageNumInfo(const pf::Table& info);
  // The claim's answer for the mail: on 200 the mail is claimed (its beans added once) and the
  // red point recounted; "responseMessageAward" carries {data = the award's table, code}.
  void responseMessageAward(int id, int code, const pf::Table& answer = pf::Table());
  // Marks the first stored mail of the id claimed and adds its bean items to the local beans,
  // unless it was claimed already; gives the mail.
  MessageDataPtr didAwardMessageDataWithId(int id);
  // Removes the first stored mail of the id, remembers its time as deleted, saves and announces
  // "didDeleteMessageData" with {data = the mail}; gives the mail.
  virtual MessageDataPtr deleteMessageDataWithId(int id);
  // The inbox listed the mails: the server's count and flags are cleared, then recounted.
  void didShowAlert();
  // Drops the server's count and flags (a new account, another player, a lost connection).
  virtual void clearOldLocalData();

  // The red point; false while the player is not logged in.
  virtual bool getIsHasUnread();
  virtual int getUnreadNum() { return unreadNum_; }
  virtual bool getHasReal() { return hasReal_; }
  virtual bool getHasHuafei() { return hasHuafei_; }
  std::optional<long long> getSysNum() const { return sysNum_; }
  const std::vector<MessageDataPtr>& getSysDataArr() const { return sysDataArr_; }
  // Puts mails in place of the stored ones, newest first, saves them and recounts.
  void setSysDataArr(std::vector<MessageDataPtr> messages);
  long long getLastMessageTime() const;
  long long getLastDeleteMessageTime() const;
  std::int64_t getUid() const { return uid_; }
  // The file of a player, in the user-data folder.
  static std::string fileNameForUid(std::int64_t uid);

 private:
  void initGameState();
  void loadSysMessage();
  void addMessageDataArr(const std::vector<MessageDataPtr>& messages);
  void updateLastMessageTime();
  void updateIsHasUnread();
  void saveSysMessage();
  void saveLater();
  void setFlags(bool hasUnread, bool hasHuafei, bool hasReal);
  void onSelfInfo();
  void responseSystemMessageList(RequestBase& answer, const pf::Table& sent);
  void responseMessageUnread(RequestBase& answer, const pf::Table& sent);
  void responseSendSystemMessage(RequestBase& answer, const pf::Table& sent);
  MessageDataPtr findMessage(int id) const;

  std::vector<MessageDataPtr> sysDataArr_;
  std::int64_t uid_ = 0;
  std::shared_ptr<pf::Table> record_;
  std::shared_ptr<GameState> state_;
  std::optional<long long> sysNum_;
  bool hasHuafei_ = false;
  bool hasReal_ = false;
  bool isHasUnread_ = false;
  int unreadNum_ = 0;
};

}  // namespace mj
