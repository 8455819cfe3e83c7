#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// One day of a sign-in calendar, read from a row of one of the three calendar tables. The normal,
// newbie and red-envelope days share this record: each table fills the fields it has. A
// red-envelope day with `hasRed` lists the red envelope (without an amount: the answer carries it)
// before its own items. `status` is written by the seven-day view: -1 missed, 0 taken, 1 today's,
// 2 still to come.
class SignDayData {
 public:
  static constexpr int kMissed = -1;
  static constexpr int kTaken = 0;
  static constexpr int kToday = 1;
  static constexpr int kToCome = 2;

  explicit SignDayData(const pf::Table& row) : row_(row) {}

  int getDay() const;
  std::string getName() const { return text("name"); }
  std::string getIcon() const { return text("icon"); }
  std::string getBanner() const { return text("banner"); }
  std::string getBgName() const { return text("bgName"); }
  const pf::Table& getItems() const;
  const pf::Table& getVipItems() const;
  bool getIsVipDouble() const { return flag("isVipDouble"); }
  bool getIsRandom() const { return flag("isRandom"); }
  bool getHasRed() const { return flag("hasRed"); }
  bool getDouble() const { return flag("double"); }
  int getStatus() const { return status_; }
  void setStatus(int status) { status_ = status; }

  // The items as records, none when the row has none; the red envelope first on a red day.
  ItemDataArr getItemDataArr() const;
  ItemDataArr getVipItemDataArr() const;
  ItemDataPtr getFirstItemData() const;
  // The address of the day's own icon, the default item icon as fallback; none without an icon.
  std::optional<std::string> getIconUrl();

 private:
  std::string text(const char* key) const;
  bool flag(const char* key) const;

  pf::Table row_;
  int status_ = kToCome;
  std::optional<std::optional<std::string>> iconUrl_;
};

using SignDayDataPtr = std::shared_ptr<SignDayData>;

}  // namespace mj
