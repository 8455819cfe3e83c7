#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Titles. Not built yet: it keeps the titles newly won (shown once, then cleared) and which
// achievements lead to a title; the title table comes with the titles.
class TitleManager : public ManagerBase {
 public:
  // Its red point: nothing is unread until the feature is built.
  virtual bool getIsHasUnread() { return false; }
  virtual int getUnreadNum() { return 0; }
  const pf::Table& getNewTitles() const { return newTitles_; }
  void addNewTitle(const pf::Table& title) { newTitles_.push_back(title); }
  void didShowNewTitle() { newTitles_ = pf::Table::array(); }
  // Whether the achievement belongs to some title.
  bool isExistAchievementId(int achievementId) const { return titleAchievements_.count(achievementId) != 0; }
  void setTitleAchievementIds(std::set<int> ids) { titleAchievements_ = std::move(ids); }
  // The title dialog's first tab: the id of the first title of the title table; 0 while there is
  // none (until the titles are built).
  virtual int getDefaultTid() const { return 0; }
  // Recounts the unread titles; only logged until the titles are built.
  virtual void updateIsHasUnread();
  // The icon address of the title; "" for an id not in the title list, none while there is no list
  // (there is none until the titles are built; tests set one as {id: url}).
  std::optional<std::string> getTitleIconUrlById(int id) const;
  void setTitleIconUrls(std::optional<std::map<int, std::string>> urls) { titleIconUrls_ = std::move(urls); }

 private:
  pf::Table newTitles_ = pf::Table::array();
  std::set<int> titleAchievements_;
  std::optional<std::map<int, std::string>> titleIconUrls_;
};

}  // namespace mj
