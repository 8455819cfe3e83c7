#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// One item line {id, count}: an item id with a count (0 when missing); an award's first-purchase
// items are marked isFirstGift. A row of the item catalogue is the same record with the row's
// name, type, level, quality, hasLastDate (a timed item: its count is the days left) and picture
// addresses; an address the row names none of falls back to the catalogue's default icon.
class ItemData {
 public:
  // The item type of a red envelope, whose count is money in fen.
  static constexpr int kHongBaoType = 4;

  // A record of the item table, or none when the value is not a table.
  static std::shared_ptr<ItemData> create(const pf::Table& table);

  int getId() const { return id_; }
  long long getCount() const { return count_; }
  bool getIsFirstGift() const { return isFirstGift_; }
  int getType() const { return type_; }
  int getLevel() const { return level_; }
  int getQuality() const { return quality_; }
  bool getHasLastDate() const { return hasLastDate_; }
  const std::string& getName() const { return name_; }
  bool isHongBao() const { return type_ == kHongBaoType; }

  std::optional<std::string> getIconUrl() const { return orDefault(iconUrl_); }
  std::optional<std::string> getMiddleIconUrl() const { return orDefault(middleIconUrl_); }
  std::optional<std::string> getSmallIconUrl() const { return orDefault(smallIconUrl_); }
  std::optional<std::string> getSignIconUrl() const { return orDefault(signIconUrl_); }
  void setDefaultIconUrl(const std::optional<std::string>& url) { defaultIconUrl_ = url; }

  pf::Table toTable() const { return pf::Table{{"id", id_}, {"count", count_}}; }

 private:
  std::optional<std::string> orDefault(const std::optional<std::string>& url) const {
    return url && !url->empty() ? url : defaultIconUrl_;
  }

  int id_ = 0;
  long long count_ = 0;
  bool isFirstGift_ = false;
  int type_ = 0;
  int level_ = 0;
  int quality_ = 0;
  bool hasLastDate_ = false;
  std::string name_;
  std::optional<std::string> iconUrl_;
  std::optional<std::string> middleIconUrl_;
  std::optional<std::string> smallIconUrl_;
  std::optional<std::string> signIconUrl_;
  std::optional<std::string> defaultIconUrl_;
};

using ItemDataPtr = std::shared_ptr<ItemData>;
using ItemDataArr = std::vector<ItemDataPtr>;

}  // namespace mj
