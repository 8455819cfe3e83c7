#pragma once
#include <any>

#include "services/models/item/AwardData.h"
#include "services/models/message/MessageData.h"
#include "services/models/notice/NoticeData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"
#include "platform/base/Table.h"

// The system mail, marquee and notice-board messages. Each class sends under its message constant
// unless the creator names another message; answers are handed on as they are unless a class says
// otherwise.
namespace mj {

// Asks for the marquee texts: uid. The answer is its `contents`, nothing without them.
class RequestMarqueeInfo : public NamedRequest<REQUEST_MERQUEE_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerField(answer, "contents"); }
};

// Takes a message's award: uid, id. The answer is an AwardDataPtr, nothing without items.
class RequestMessageAward : public NamedRequest<REQUEST_MSG_AWARD> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Asks for the unread counts: uid, sysLastTime, usrLastTime.
class RequestMessageUnread : public NamedRequest<REQUEST_MSG_UNREAD> {
 public:
  using NamedRequest::NamedRequest;
};

#if !MJ_IS_RELEASE
// Sends a system message to players: uids, content. Sent only by the developer tools.
class RequestSendSystemMessage : public NamedRequest<REQUEST_MSG_SEND_SYSTEM_MSG> {
 public:
  using NamedRequest::NamedRequest;
};
#endif

// Asks for the system messages newer than a time: uid, lastTimestamp. The answer is a
// std::vector<MessageDataPtr>, newest first, or nothing when no entry makes a message; the answer's
// `sysTime` is kept on the request.
class RequestSystemMessageList : public NamedRequest<REQUEST_MSG_SYSTEM_MSG_LIST> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override;

  const pf::Table& getSysTime() const { return sysTime_; }

 private:
  pf::Table sysTime_;
};

// Asks for the notice: uid. The answer is a NoticeDataPtr, with defaults for a failure answer.
class RequestNoticeInfo : public NamedRequest<REQUEST_NOTICE_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerRecord<NoticeData>(answer); }
};

}  // namespace mj
