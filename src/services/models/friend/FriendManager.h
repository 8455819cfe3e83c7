#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/friend/FriendData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"
#include "platform/engine/Timer.h"

namespace mj {

class RequestBase;

// Friends: the friend list and the applicants, the friend requests and pushes, the red-point
// counts, the daily share reward, and friend chat (sending with a time-out, pulls, acknowledgements
// and pushes of messages, kept per pair by the message record store). Lists live in memory only;
// the next answers replace them.
class FriendManager : public ManagerBase {
 public:
  static constexpr const char* kBadParameters = "参数错误";
  static constexpr const char* kNoShareAward = "没有分享奖励";
  static constexpr const char* kDidUpdateUnread = "kDidUpdateFriendIsHasUnread";
  // A sent message without an answer turns failed after this many seconds.
  static constexpr float kSendTimeOut = 15;
  // One acknowledgement carries ids of at most this many bytes (each counted with its encoding's
  // overhead), so that it always fits a socket package.
  static constexpr std::size_t kAckBytes = 48 * 1024;
  static constexpr std::size_t kAckBytesPerId = 8;

  static constexpr int kChatTextMessage = 1;
  static constexpr int kChatFaceMessage = 2;
  static constexpr int kChatVoiceMessage = 3;
  static constexpr int kSending = -1;
  static constexpr int kSent = 0;
  static constexpr int kFailed = 1;

  void initPublishListener() override;
  void didChangeDay() override;

  const std::vector<FriendDataPtr>& getFriendDataList() const { return friends_; }
  // The friend list view sorts this same list in place.
  std::vector<FriendDataPtr>& friendDataList() { return friends_; }
  void setFriendDataList(std::vector<FriendDataPtr> friends) { friends_ = std::move(friends); }
  FriendDataPtr getFriendDataByUid(std::int64_t uid) const;
  bool isFriend(std::int64_t uid) const { return getFriendDataByUid(uid) != nullptr; }
  void addFriendData(FriendDataPtr record) { friends_.push_back(std::move(record)); }
  FriendDataPtr delFriendDataByUid(std::int64_t uid);
  int getOnlineFriendCount() const;
  int getFriendMaxLimit() const { return friendMaxLimit_; }
  int getApplyMaxLimit() const { return applyMaxLimit_; }

  const std::vector<FriendDataPtr>& getFriendApplyDataList() const { return applicants_; }
  bool isInApplyListByUid(std::int64_t uid) const { return getApplyerByUid(uid) != nullptr; }
  FriendDataPtr getApplyerByUid(std::int64_t uid) const;
  FriendDataPtr delApplyerByUid(std::int64_t uid);

  // None when never set.
  std::optional<int> getUnreadFriendMessageNumByUid(std::int64_t uid) const;
  void setUnreadFriendMessageNumByUid(std::int64_t uid, int count) { unreadByUid_[uid] = count; }
  int getUnreadFriendMessageTotalNum() const { return unreadMessages_; }
  int getUnreadFriendApplyNum() const { return unreadApplicants_; }
  virtual int getUnreadNum() { return unreadTotal_; }
  // False while logged out, whatever is waiting.
  virtual bool getIsHasUnread();
  // Applicants plus the unread messages of friends; announced as kDidUpdateUnread every time.
  void updateIsHasUnread();
  // Applies a status push to the friend it names (an unknown uid changes nothing).
  void changeFriendOnlineStatus(const pf::Table& fields);

  virtual SendResult requestFriendList();
  virtual SendResult requestFriendApplyList();
  SendResult requestFriendSearch(std::optional<std::int64_t> uid);
  SendResult requestFriendDetailInfo(std::optional<std::int64_t> uid);
  virtual SendResult requestFriendDelete(std::optional<std::int64_t> uid);
  // `nickname` is the nickname of the player applied to; `isRobot` only feeds the statistics.
  virtual SendResult requestFriendApplyAdd(std::optional<std::int64_t> touid, const std::string& nickname, bool isRobot);
  SendResult requestFriendDealApplyAdd(std::optional<std::int64_t> uid, const std::string& nickname, bool accept = false);
  // Takes today's share reward of the online parameter's items; refused when none are configured.
  SendResult requestFriendGetShareReward();

  // Chat. The record list with a friend, loaded on first use.
  pf::Table& getFriendMessageRecordByUid(std::int64_t uid);
  void setMessageDidReadByUid(std::int64_t uid);
  SendResult requestFriendPullMessage(std::optional<std::int64_t> uid, pf::Table msgIdList = pf::Table::array());
  SendResult requestFriendAckMessage(std::optional<std::int64_t> uid, pf::Table msgIdList);
  // Puts the message in the list as sending, sends it and marks it failed after kSendTimeOut
  // without an answer; a later answer still sets the final status.
  SendResult requestFriendSendMessage(std::optional<std::int64_t> touid, int msgType, const std::string& content,
                                      std::optional<int> voiceTime = std::nullopt);
  void removeSendTimeSchedulers(const std::string& msgId);
  bool hasSendTimer(const std::string& msgId) const { return sendTimers_.contains(msgId); }

 private:
  static std::optional<std::int64_t> ownUid();
  static std::vector<FriendDataPtr> recordsOf(const pf::Table& players);
  void onFriendList(RequestBase& answer, const pf::Table& sent);
  void onFriendApplyList(RequestBase& answer, const pf::Table& sent);
  void onFriendSearch(RequestBase& answer, const pf::Table& sent);
  void onFriendDetailInfo(RequestBase& answer, const pf::Table& sent);
  void onFriendDelete(RequestBase& answer, const pf::Table& sent);
  void onFriendApplyAdd(RequestBase& answer, const pf::Table& sent);
  void onFriendDealApplyAdd(RequestBase& answer, const pf::Table& sent);
  void onFriendGetShareReward(RequestBase& answer, const pf::Table& sent);
  void onPublishFriendStatus(const pf::Table& data);
  void onPublishFriendApplyAdd(const FriendDataPtr& applicant);
  void onPublishFriendDealApplyAdd(const pf::Table& data);
  void onPublishFriendDelete(const pf::Table& data);

  // Chat halves, in FriendManagerChat.cpp.
  void onFriendPullMessage(RequestBase& answer, const pf::Table& sent);
  void onFriendAckMessage(RequestBase& answer, const pf::Table& sent);
  void onFriendSendMessage(const std::string& msgId, std::int64_t touid, int code);
  void onSendTimeOut(const std::string& msgId, std::int64_t touid);
  void onPublishFriendSendMessage(const pf::Table& data);
  void scheduleIntake();
  void finishIntake();
  void acknowledge(std::int64_t uid, const pf::Table& msgIds);
  pf::Table* findRecord(std::int64_t uid, const std::string& msgId);
  std::string uniqueMsgId(std::int64_t touid, const std::string& base);

  std::vector<FriendDataPtr> friends_;
  std::vector<FriendDataPtr> applicants_;
  int friendMaxLimit_ = 0;
  int applyMaxLimit_ = 0;
  std::map<std::int64_t, int> unreadByUid_;
  int unreadMessages_ = 0;
  int unreadApplicants_ = 0;
  int unreadTotal_ = 0;
  bool hasUnread_ = false;
  std::set<std::int64_t> acceptedApplications_;
  std::map<std::string, pf::Timer> sendTimers_;
  // What the message pushes of this frame leave to do once, on the next frame.
  struct Intake {
    std::map<std::int64_t, std::vector<std::string>> acks;  // by friend, in arrival order
    bool recountDue = false;
    pf::Timer timer;
  };
  Intake intake_;
};

}  // namespace mj
