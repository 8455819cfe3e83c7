#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/achievement/AchievementData.h"
#include "services/models/achievement/AchievementTabData.h"
#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The player's achievements: one record per row of the achievement table, into which the server's
// progress and claim state are copied. It claims rewards, takes the achievement push and queues the
// reached achievements for the completion toast, marks the player's old-style title, and keeps a
// red dot (one claimable achievement with rewards is enough) whose every change makes the titles
// recount.
class AchievementManager : public ManagerBase {
 public:
  static constexpr const char* kUnreadEvent = "kDidUpdateAchievementIsHasUnread";
  static constexpr const char* kInfoEvent = "responseAchievementInfo";
  static constexpr const char* kAwardEvent = "responseAchievementAward";
  static constexpr const char* kPushEvent = "onPublishAchievement";
  static constexpr const char* kBadParameter = "参数错误";

  using Dict = std::map<int, AchievementDataPtr>;
  using List = std::vector<AchievementDataPtr>;

  void init() override;
  void initPublishListener() override;
  void reloadConfig() override;

  const Dict& getAchievementDataConfigDict();
  // The record of that id; none for no id or an id the table lacks.
  AchievementDataPtr getAchievementDataWithId(std::optional<int> id);
  // Every record, reset and filled on first use; in no fixed order.
  const List& getAllAchievementData();
  // Every record back to progress 0, unclaimed; the old-style title marked used.
  void initAllAchievementData();
  // Copies the server's {id, progress, done} entries into the records (after a reset).
  void updateAchievementWithList(const pf::Table& list);
  void updateIsHasUnread();
  bool getIsHasUnread() const;
  void setIsHasUnread(bool flag);
  std::optional<int> getUnreadNum() const { return unreadNum_; }

  // The reached achievements of the pushes, by ascending id, each once; none when empty.
  const std::optional<List>& getNewAchievementList() const { return newAchievements_; }
  void addNewAchievement(const AchievementDataPtr& record);
  void didShowNewAchievement() { newAchievements_.reset(); }

  virtual void updateUserTitleId(std::optional<int> titleId);
  // The records whose type is listed, in list order; none for no types or no records.
  std::optional<List> getAchievementDataArrWithTypeList(const pf::Table& typeList);
  const std::vector<AchievementTabDataPtr>& getTabDataArr();
  AchievementTabDataPtr getTabDataWithId(int tid);

  // The achievement list of the system information.
  virtual void updateAchievementInfo(const pf::Table& achievements);
  SendResult requestAchievementInfo(std::optional<std::int64_t> uid);
  SendResult requestAchievementAward(std::optional<std::int64_t> uid, std::optional<int> id);

 private:
  void onInfo(RequestBase& answer, const pf::Table& sent);
  void onAward(RequestBase& answer, int id);
  void onPush(const pf::Table& data);
  void takeProgress(const pf::Table& list);

  std::optional<Dict> dict_;
  std::optional<List> list_;
  std::optional<List> newAchievements_;
  std::optional<std::vector<AchievementTabDataPtr>> tabs_;
  bool isHasUnread_ = false;
  std::optional<int> unreadNum_;
};

}  // namespace mj
