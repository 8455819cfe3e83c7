/*
 * Logs the unread-update call and changes no state of its own.
 */
#include "app/models/title/TitleManager.h"

#include "app/utils/Log.h"

namespace mj {

void TitleManager::updateIsHasUnread() { print_manager("TitleManager:updateIsHasUnread"); }

}  // namespace mj
