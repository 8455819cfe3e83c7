#include "services/models/item/ItemQualityData.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace mj {

std::shared_ptr<ItemQualityData> ItemQualityData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto row = std::make_shared<ItemQualityData>();
  if (const auto id = table.find("id"); id != table.end() && id->is_number()) row->id_ = id->get<int>();
  if (const auto colour = table.find("fontColor"); colour != table.end() && colour->is_string()) {
    row->fontColor_ = colour->get<std::string>();
  }
  return row;
}

std::optional<pf::Color3B> ItemQualityData::getColorData() const {
  const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
  if (fontColor_.size() != 6 || !std::all_of(fontColor_.begin(), fontColor_.end(), isHex)) return std::nullopt;
  const unsigned long value = std::stoul(fontColor_, nullptr, 16);
  return pf::Color3B(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                     static_cast<std::uint8_t>(value));
}

}  // namespace mj
