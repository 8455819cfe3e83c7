#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"

namespace mj {

// A goods record sold as a gift package: the goods fields plus the package's headline, gift heading,
// purchase limit and two images. A negative `times` means no limit.
class PackageData : public GoodsData {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  static std::shared_ptr<PackageData> create(const pf::Table& row) { return DataBase::create<PackageData>(row); }

  const std::string& getPackageDesc() const { return packageDesc_; }
  void setPackageDesc(std::string text) { packageDesc_ = std::move(text); }
  const std::string& getPackageGiftDesc() const { return packageGiftDesc_; }
  void setPackageGiftDesc(std::string text) { packageGiftDesc_ = std::move(text); }
  double getTimes() const { return times_; }
  void setTimes(double times) { times_ = times; }
  const std::string& getNameImg() const { return nameImg_; }
  void setNameImg(std::string name) { nameImg_ = std::move(name); }
  const std::string& getInfoImg() const { return infoImg_; }
  void setInfoImg(std::string name) { infoImg_ = std::move(name); }

  // Resolved on first use and kept, so a later change of the image name does not move them.
  const std::string& getNameImageUrl() const;
  const std::string& getInfoImageUrl() const;

  pf::Table toTable() const { return {{"id", getId()}, {"name", getName()}, {"packageDesc", packageDesc_}}; }

 private:
  std::string packageDesc_;
  std::string packageGiftDesc_;
  double times_ = -1;
  std::string nameImg_;
  std::string infoImg_;
  mutable std::optional<std::string> nameImageUrl_;
  mutable std::optional<std::string> infoImageUrl_;
};

using PackageDataPtr = std::shared_ptr<PackageData>;

}  // namespace mj
