#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/models/achievement/AchievementData.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/title/TitleData.h"
#include "platform/base/Table.h"

namespace mj {

// The titles: one record per row of the title table. It tells which achievements earn which
// title, counts the claimable achievements of each title (the title window's tab points and the
// home menu's title point), queues the titles the server reports as newly earned and names a
// title by its id. Which title is worn is the player record's `newtitle`.
class TitleManager : public ManagerBase {
 public:
  static constexpr const char* kUnreadEvent = "kDidUpdateTitleIsHasUnread";
  static constexpr const char* kPushEvent = "onPublishTitle";
  static constexpr const char* kNoTitleName = "未装备";

  void init() override;
  void initEventListener() override;
  void initPublishListener() override;
  void reloadConfig() override;

  // The list itself, in the order of its last sort (table order at first); the title window's tab
  // menu sorts it in place.
  std::vector<TitleDataPtr>& getTitleDataArr();
  TitleDataPtr getTitleDataById(int id);
  // The first title of the list as it stands now.
  int getDefaultTid();
  bool isExistAchievementId(int achievementId);
  // The known achievement records of the title, in its order; empty for an unknown title.
  std::vector<AchievementDataPtr> getTitleAchievementDataList(int titleId);

  void updateTabRedPoint();
  void updateIsHasUnread();
  void reloadAchievementUnread();
  bool getIsHasUnread() const;
  std::optional<int> getUnreadNum() const { return unreadNum_; }

  std::string getTitleNameById(int id);
  std::string getTitleIconUrlById(int id);

  // The newly earned title ids, ascending, each once; none when empty.
  const std::optional<std::vector<int>>& getNewTitleList() const { return newTitles_; }
  void addNewTitle(int id);
  void didShowNewTitle() { newTitles_.reset(); }
  TitleDataPtr getCurrTitleData() const { return currTitle_; }
  void setCurrTitleData(TitleDataPtr title) { currTitle_ = std::move(title); }

 private:
  void onPush(const pf::Table& data);

  std::optional<std::vector<TitleDataPtr>> titles_;
  std::optional<std::vector<int>> newTitles_;
  TitleDataPtr currTitle_;
  bool isHasUnread_ = false;
  std::optional<int> unreadNum_;
};

}  // namespace mj
