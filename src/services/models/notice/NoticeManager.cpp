/*
 * Takes a notice from the system information or from its own request, stores it and decides at
 * once whether it is still to be shown. That decision is kept in didShowNotice_ before the event
 * goes out, so listeners can read it. didShowNotice() writes the marks that later decisions
 * compare against.
 */
#include "services/models/notice/NoticeManager.h"

#include "services/configs/NoticeModelIdConfig.h"
#include "services/network/NetCode.h"
#include "services/network/request/message/MessageRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

pf::Table NoticeManager::announced(const NoticeDataPtr& notice) {
  return notice ? notice->toRecordTable() : pf::Table();
}

void NoticeManager::updateNoticeInfo(const pf::Table& notice) {
  didGetNotice_ = true;
  noticeData_ = NoticeData::create(notice);
  didGetNoticeData();
  sendMsg(kResponseNoticeInfoEvent, pf::Table{{"code", NetCode::OK}, {"data", announced(noticeData_)}});
}

SendResult NoticeManager::requestNoticeInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestNoticeInfo>(*this, pf::Table{{"uid", *uid}}, &NoticeManager::responseNoticeInfo);
}

// A failed answer still counts as notice information: the chain goes on without a notice.
void NoticeManager::responseNoticeInfo(RequestBase& answer, const pf::Table&) {
  didGetNotice_ = true;
  const int code = answer.getCode();
  const auto* built = std::any_cast<NoticeDataPtr>(&answer.getResponseModel());
  const NoticeDataPtr notice = built ? *built : nullptr;
  // After a failure the earlier notice and its decision stay, while the event carries whatever
  // notice the answer held.
  if (code == NetCode::OK) {
    noticeData_ = notice;
    didGetNoticeData();
  }
  sendMsg(kResponseNoticeInfoEvent, pf::Table{{"data", announced(notice)}, {"code", code}});
}

void NoticeManager::didGetNoticeData() {
  bool toShow = false;
  if (noticeData_) {
    const pf::Table lastId = getValue(kNoticeLastId);
    // With no stored id yet, the notice counts as a new one.
    const bool sameId = lastId.is_number() && lastId.get<long long>() == noticeData_->getId();
    const int model = noticeData_->hasModel() ? noticeData_->getModel() : NoticeModel::kEveryLaunch;
    if (model == NoticeModel::kEveryDay) {
      const pf::Table shownToday = getTodayValue(kTodayDidShowNotice);
      // A new id beats today's flag: with last id 7 and the flag set, notice 7 stays hidden but
      // notice 8 is shown.
      toShow = !sameId || !(shownToday.is_boolean() && shownToday.get<bool>());
    } else if (model == NoticeModel::kEveryId) {
      toShow = !sameId;
    } else {
      // Unknown modes end here together with kEveryLaunch, which also stands in for a missing
      // mode.
      toShow = true;
    }
  }
  // Without a notice this becomes true, meaning nothing is left to show.
  didShowNotice_ = !toShow;
}

void NoticeManager::didShowNotice() {
  didShowNotice_ = true;
  if (!noticeData_) return;
  setValue(kNoticeLastId, noticeData_->getId());
  setTodayValue(kTodayDidShowNotice, true);
}

void NoticeManager::didChangeDay() {
  noticeData_.reset();
  didGetNotice_ = false;
  didShowNotice_ = false;
  const std::int64_t uid = pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0});
  // A stored uid of 0 is passed as no value, so the request is refused instead of being sent for
  // player 0.
  requestNoticeInfo(uid != 0 ? std::optional<std::int64_t>(uid) : std::nullopt);
}

}  // namespace mj
