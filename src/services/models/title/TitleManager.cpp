#include "services/models/title/TitleManager.h"

#include "services/utils/Log.h"

namespace mj {

std::optional<std::string> TitleManager::getTitleIconUrlById(int id) const {
  if (!titleIconUrls_) return std::nullopt;
  auto it = titleIconUrls_->find(id);
  return it == titleIconUrls_->end() ? std::string() : it->second;
}

void TitleManager::updateIsHasUnread() { print_manager("TitleManager:updateIsHasUnread"); }

}  // namespace mj
