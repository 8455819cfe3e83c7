#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ModelBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// One achievement: its row of the achievement table plus the player's progress and claim state,
// which the server's answers copy in. The records built from the table are the ones every user
// sees. `used` marks the achievement that is the player's old-style title.
class AchievementData : public ModelBase {
 public:
  static constexpr const char* kDefaultIcon = "icon_cj_default.png";

  static const Schema& schema();
  const char* getClassName() const override { return "AchievementData"; }
  const Schema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<AchievementData> create(const pf::Table& table) {
    return table.is_object() ? ModelBase::create<AchievementData>(table) : nullptr;
  }

  int getId() const { return number("id"); }
  int getProgress() const { return number("progress"); }
  void setProgress(int progress) { setField("progress", progress); }
  bool getIsDone() const { return getField("done") == true; }
  void setIsDone(bool done) { setField("done", done); }
  int getType() const { return number("type"); }
  const std::string& getName() const { return text("name"); }
  const std::string& getContent() const { return text("content"); }
  int getMaxProgress() const { return number("maxProgress"); }
  const pf::Table& getItems() const { return getField("items"); }
  int getActionId() const { return number("actionId"); }
  const pf::Table& getParamsTable() const { return getField("params"); }
  const std::string& getIcon() const { return text("icon"); }
  bool getIsUsed() const { return getField("used") == true; }
  void setIsUsed(bool used) { setField("used", used); }

  // The icon's address (built once), the default icon for a row without one.
  const std::string& getIconUrl() const;
  // The reward lines; none when the row has no reward.
  const std::optional<ItemDataArr>& getItemDataArr() const;

  // Reached: the progress is at its goal.
  bool isReward() const { return getProgress() >= getMaxProgress(); }
  // Reached and not yet claimed.
  bool isHasRewardRedPoint() const { return isReward() && !getIsDone(); }

  pf::Table toTable() const override;
  std::string tostring() const override { return tableText(); }

 private:
  int number(const char* name) const;
  const std::string& text(const char* name) const;

  mutable std::optional<std::string> iconUrl_;
  mutable std::optional<std::optional<ItemDataArr>> items_;
};

using AchievementDataPtr = std::shared_ptr<AchievementData>;

}  // namespace mj
