#include "table/ai/SpecialPointAiData.h"

#include "services/configs/IdConfig.h"
#include "table/ai/KParamsData.h"

namespace mj {

std::shared_ptr<SpecialPointAiData> SpecialPointAiData::create(const pf::Table& row) {
  if (!row.is_object()) return nullptr;
  auto data = std::make_shared<SpecialPointAiData>();
  data->count_ = kRowInt(row, "count");
  data->two_ = kRowInt(row, "two");
  data->four_ = kRowInt(row, "four");
  data->sichuan_ = kRowInt(row, "sichuan");
  data->ziyise_ = kRowInt(row, "ziyise");
  return data;
}

bool SpecialPointAiData::isTwo(int hallId) { return hallId == k2SingleHall || hallId == k2ClassicHall; }
bool SpecialPointAiData::isFour(int hallId) { return hallId == k4SingleHall || hallId == k4ClassicHall; }

int SpecialPointAiData::getCountWithHallId(int hallId, bool isZi) const {
  if (isTwo(hallId)) return isZi ? ziyise_ : two_;
  if (isFour(hallId)) return four_;
  return sichuan_;
}

}  // namespace mj
