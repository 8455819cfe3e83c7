/*
 * Fetches the channel account's nickname and head address from the app middle manager on each
 * call, keeping no copy here.
 */
#include "app/models/authorize/AuthorizeManager.h"

#include "app/utils/AppMiddleManager.h"

namespace mj {

std::string AuthorizeManager::getNickname() const { return gAppMiddleMgr().app_getChannelNickname(); }

std::string AuthorizeManager::getHeadUrl() const { return gAppMiddleMgr().app_getChannelHeadUrl(); }

}  // namespace mj
