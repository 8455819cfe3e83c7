#include "services/models/item/ItemQualityData.h"

#include "services/models/base/FieldValues.h"

#include <cstdint>

namespace mj {
namespace {

std::optional<pf::Color3B> colourOf(const std::string& digits) {
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  const unsigned long value = std::stoul(digits, nullptr, 16);
  return pf::Color3B(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                     static_cast<std::uint8_t>(value));
}

}  // namespace

const ModelBase::Schema& ItemQualityData::schema() {
  static const Schema fields = {{"id", "number", 0}, {"color", "string", nullptr}, {"fontColor", "string", nullptr}};
  return fields;
}

std::shared_ptr<ItemQualityData> ItemQualityData::create(const pf::Table& table) {
  return ModelBase::create<ItemQualityData>(table);
}

int ItemQualityData::getId() const { return intValue(getField("id")); }

void ItemQualityData::setColor(const std::string& color) {
  setField("color", color);
  colorData_.reset();
}

void ItemQualityData::setFontColor(const std::string& color) {
  setField("fontColor", color);
  fontColorData_.reset();
}

const std::optional<pf::Color3B>& ItemQualityData::getColorData() const {
  if (!colorData_) colorData_ = colourOf(getColor());
  return *colorData_;
}

const std::optional<pf::Color3B>& ItemQualityData::getFontColorData() const {
  if (!fontColorData_) fontColorData_ = colourOf(getFontColor());
  return *fontColorData_;
}

pf::Table ItemQualityData::toTable() const { return getProperties({"id", "color"}); }

}  // namespace mj
