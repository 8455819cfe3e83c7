#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Table.h"

namespace mj {

// A row of the item quality table: the quality id and its font colour as six hexadecimal digits.
class ItemQualityData {
 public:
  static std::shared_ptr<ItemQualityData> create(const pf::Table& table);

  int getId() const { return id_; }
  const std::string& getFontColor() const { return fontColor_; }
  // The colour of the six digits; none when the text is anything else.
  std::optional<pf::Color3B> getColorData() const;

 private:
  int id_ = 0;
  std::string fontColor_;
};

using ItemQualityDataPtr = std::shared_ptr<ItemQualityData>;

}  // namespace mj
