#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// The current ranked-match tournament: its id, the window in which it is shown, its name, home
// icon, title image, rules and the two lines of the table panel's back face.
class RankmatchInfoData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  const std::string& getShowStartTime() const { return showStartTime_; }
  void setShowStartTime(std::string time);
  const std::string& getShowEndTime() const { return showEndTime_; }
  void setShowEndTime(std::string time);
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string icon) { icon_ = std::move(icon); iconUrl_.reset(); }
  const std::string& getTitleIcon() const { return titleIcon_; }
  void setTitleIcon(std::string icon) { titleIcon_ = std::move(icon); titleIconUrl_.reset(); }
  const std::string& getRule() const { return rule_; }
  void setRule(std::string rule) { rule_ = std::move(rule); }
  const std::string& getTableBehindTop() const { return tableBehindTop_; }
  void setTableBehindTop(std::string text) { tableBehindTop_ = std::move(text); }
  const std::string& getTableBehindBottom() const { return tableBehindBottom_; }
  void setTableBehindBottom(std::string text) { tableBehindBottom_ = std::move(text); }
  const pf::Table& getConfig() const { return config_; }
  void setConfig(pf::Table config) { config_ = std::move(config); }

  std::int64_t getShowStartTimestamp();
  std::int64_t getShowEndTimestamp();
  // The show window holds now, both ends included.
  bool isNeedShow();
  // Addresses of the two images; empty while the record names none.
  const std::string& getIconUrl();
  const std::string& getTitleIconUrl();

 private:
  int id_ = 0;
  std::string showStartTime_;
  std::string showEndTime_;
  std::string name_;
  std::string icon_;
  std::string titleIcon_;
  std::string rule_;
  std::string tableBehindTop_;
  std::string tableBehindBottom_;
  pf::Table config_;
  std::optional<std::int64_t> showStart_;
  std::optional<std::int64_t> showEnd_;
  std::optional<std::string> iconUrl_;
  std::optional<std::string> titleIconUrl_;
};

using RankmatchInfoDataPtr = std::shared_ptr<RankmatchInfoData>;

}  // namespace mj
