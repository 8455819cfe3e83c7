#include "services/models/notice/NoticeManager.h"

#include "services/utils/Log.h"

namespace mj {

bool NoticeManager::getDidGetNotice() {
  return didGetNotice_;
}

void NoticeManager::setDidGetNotice(bool didGet) {
  didGetNotice_ = didGet;
}

void NoticeManager::updateNoticeInfo(const pf::Table& notice) {
  print_manager("NoticeManager:updateNoticeInfo");
  notice_ = notice.is_object() && !notice.empty() ? notice : pf::Table();
}

}  // namespace mj
