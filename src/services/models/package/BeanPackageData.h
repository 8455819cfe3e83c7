/*
 * Holds the values of one bean package and connects them to the schema-driven base class. Records
 * are made from a table row through create(), and the setters then change single values without
 * checking them against each other.
 */
#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"

namespace mj {

// One bean package of single play: its goods, pictures, price, beans and daily purchase limit
// (0: none) with today's purchases. `info` holds two "%d" places when a limit applies.
class BeanPackageData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  static std::shared_ptr<BeanPackageData> create(const pf::Table& row) { return DataBase::create<BeanPackageData>(row); }

  int getGid() const { return gid_; }
  void setGid(int gid) { gid_ = gid; }
  const std::string& getIcon() const { return icon_; }
  // Text setters take their argument by value and move it in, so a caller passing a temporary pays
  // for no copy.
  void setIcon(std::string icon) { icon_ = std::move(icon); }
  const std::string& getRebateImg() const { return rebateImg_; }
  void setRebateImg(std::string image) { rebateImg_ = std::move(image); }
  int getMaxBuyCount() const { return maxBuyCount_; }
  void setMaxBuyCount(int count) { maxBuyCount_ = count; }
  int getBuyCount() const { return buyCount_; }
  // Not compared with maxBuyCount_: keeping to the limit is up to the caller.
  void setBuyCount(int count) { buyCount_ = count; }
  const std::string& getInfo() const { return info_; }
  void setInfo(std::string info) { info_ = std::move(info); }
  double getPrice() const { return price_; }
  void setPrice(double price) { price_ = price; }
  long long getBean() const { return bean_; }
  void setBean(long long bean) { bean_ = bean; }
  long long getGiftBean() const { return giftBean_; }
  void setGiftBean(long long bean) { giftBean_ = bean; }

  // A shortened form: buyCount, price and both bean amounts are left out, so a record cannot be
  // fully rebuilt from it.
  pf::Table toTable() const {
    return {{"gid", gid_}, {"icon", icon_}, {"rebateImg", rebateImg_}, {"maxBuyCount", maxBuyCount_}, {"info", info_}};
  }

 private:
  int gid_ = 0;
  std::string icon_;
  std::string rebateImg_;
  // Starts at 0, which means no limit.
  int maxBuyCount_ = 0;
  int buyCount_ = 0;
  std::string info_;
  double price_ = 0;
  long long bean_ = 0;
  long long giftBean_ = 0;
};

using BeanPackageDataPtr = std::shared_ptr<BeanPackageData>;

}  // namespace mj
