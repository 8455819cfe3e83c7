/*
 * Turns a group of deal-table rows into one model and draws its hand by running each rule in turn.
 */
#include "table/ai/DealCardModelData.h"

#include <cstdlib>

namespace mj {

DealCardModelDataPtr DealCardModelData::create(const pf::Table& first, std::vector<pf::Table> subs) {
  auto data = std::make_shared<DealCardModelData>();
  if (first.is_object()) {
    if (first.contains("id") && first["id"].is_number()) data->id_ = first["id"].get<int>();
    if (first.contains("name") && first["name"].is_string()) data->name_ = first["name"].get<std::string>();
    if (first.contains("dealIdWeight") && first["dealIdWeight"].is_object()) {
      for (const auto& [key, value] : first["dealIdWeight"].items()) {
        // JSON keys are text, so deal ids are converted here; a key that does not start with a
        // number becomes 0.
        if (value.is_number()) data->dealIdWeight_[std::atoi(key.c_str())] = value.get<int>();
      }
    }
  }
  for (const pf::Table& row : subs) data->subDataArr_.push_back(DealCardModelSubData::create(row));
  // Moved only after the loop above has read the rows.
  data->subs_ = std::move(subs);
  return data;
}

std::vector<int> DealCardModelData::getCardIdList(CardIdMap& map, const CardTypeTransform& transform,
                                                  pf::Random& random) const {
  std::vector<int> tiles;
  for (const auto& sub : subDataArr_) {
    // Each rule lowers the shared counts, so a later rule can use only the copies that earlier
    // ones left.
    const std::vector<int> part = sub->getCardIdList(map, transform, random);
    tiles.insert(tiles.end(), part.begin(), part.end());
  }
  return tiles;
}

}  // namespace mj
