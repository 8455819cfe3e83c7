/*
 * Holds the arrival flag in memory; updateNoticeInfo does not set it, so the caller has to call
 * setDidGetNotice itself.
 */
#include "app/models/notice/NoticeManager.h"

#include "app/utils/Log.h"

namespace mj {

bool NoticeManager::getDidGetNotice() {
  return didGetNotice_;
}

void NoticeManager::setDidGetNotice(bool didGet) {
  didGetNotice_ = didGet;
}

void NoticeManager::updateNoticeInfo(const pf::Table&) {
  print_manager("NoticeManager:updateNoticeInfo");
}

}  // namespace mj
