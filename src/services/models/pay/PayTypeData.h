#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/DataBase.h"

namespace mj {

// One pay type as the pay-type table describes it: id, name, icons and the percent of the goods
// price it charges (100: full price).
class PayTypeData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string icon) { icon_ = std::move(icon); }
  const std::string& getSmallIcon() const { return smallIcon_; }
  void setSmallIcon(std::string icon) { smallIcon_ = std::move(icon); }
  double getDiscount() const { return discount_; }
  void setDiscount(double discount) { discount_ = discount; }

  // Image addresses of the icons, worked out once.
  const std::string& getIconUrl();
  const std::string& getSmallIconUrl();

  pf::Table toTable() const;
  std::string tostring() const;

 private:
  int id_ = 0;
  std::string name_;
  std::string icon_;
  std::string smallIcon_;
  double discount_ = 100;
  std::optional<std::string> iconUrl_;
  std::optional<std::string> smallIconUrl_;
};

using PayTypeDataPtr = std::shared_ptr<PayTypeData>;

}  // namespace mj
