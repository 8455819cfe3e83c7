#pragma once
#include <cstdint>
#include <optional>

#include "services/models/base/ManagerBase.h"
#include "services/models/notice/NoticeData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

// The notice board: the notice of this run (or of this day, after a day change), whether notice
// information has arrived and whether anything is left to show, decided by the notice's show mode
// against the last shown id (kept in the local data) and today's shown flag.
class NoticeManager : public ManagerBase {
 public:
  static constexpr const char* kResponseNoticeInfoEvent = "responseNoticeInfo";
  static constexpr const char* kBadParameters = "参数错误";

  // The notice of the system information; the player manager hands it over only while none has
  // arrived. Announces "responseNoticeInfo" with {code 200, data}.
  virtual void updateNoticeInfo(const pf::Table& notice);
  // False and "参数错误" without a player id.
  SendResult requestNoticeInfo(std::optional<std::int64_t> uid);
  // The home screen is about to open the notice: it is remembered as shown.
  void didShowNotice();
  // A new day forgets the notice and asks for it again.
  void didChangeDay() override;

  NoticeDataPtr getNoticeData() const { return noticeData_; }
  void setNoticeData(NoticeDataPtr notice) { noticeData_ = std::move(notice); }
  virtual bool getDidGetNotice() { return didGetNotice_; }
  virtual void setDidGetNotice(bool didGet) { didGetNotice_ = didGet; }
  bool getDidShowNotice() const { return didShowNotice_; }
  void setDidShowNotice(bool didShow) { didShowNotice_ = didShow; }

 private:
  void responseNoticeInfo(RequestBase& answer, const pf::Table& sent);
  void didGetNoticeData();
  static pf::Table announced(const NoticeDataPtr& notice);

  NoticeDataPtr noticeData_;
  bool didGetNotice_ = false;
  bool didShowNotice_ = false;
};

}  // namespace mj
