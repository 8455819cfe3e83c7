#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"

namespace mj {

// A goods advert: a goods with the advert's picture (a name on the icon server or a full address)
// and how often the advert may be shown on this device (negative: no limit, 0: never).
class AdData : public GoodsData {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  static std::shared_ptr<AdData> create(const pf::Table& row) { return DataBase::create<AdData>(row); }

  const std::string& getImage() const { return image_; }
  void setImage(std::string image) {
    image_ = std::move(image);
    imageUrl_.reset();
  }
  int getTimes() const { return times_; }
  void setTimes(int times) { times_ = times; }
  // The picture's address, "icon_d_load.png" standing in for a missing name; worked out once.
  const std::string& getImageUrl() const;

 private:
  std::string image_;
  int times_ = -1;
  mutable std::optional<std::string> imageUrl_;
};

using AdDataPtr = std::shared_ptr<AdData>;

}  // namespace mj
