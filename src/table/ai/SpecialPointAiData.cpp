/*
 * Reads one threshold row and picks its column by hall: the two-player halls are tested first,
 * then the four-player ones, and any other hall id falls to the Sichuan column.
 */
#include "table/ai/SpecialPointAiData.h"

#include "services/configs/IdConfig.h"
#include "table/ai/KParamsData.h"
#include "platform/base/TableReader.h"

namespace mj {

std::shared_ptr<SpecialPointAiData> SpecialPointAiData::create(const pf::Table& row) {
  // A row that is not an object gives null, while an object lacking some columns gives a row with
  // 0 in them.
  if (!row.is_object()) return nullptr;
  auto data = std::make_shared<SpecialPointAiData>();
  data->count_ = pf::TableReader::fieldOr(row, "count", 0);
  data->two_ = pf::TableReader::fieldOr(row, "two", 0);
  data->four_ = pf::TableReader::fieldOr(row, "four", 0);
  data->sichuan_ = pf::TableReader::fieldOr(row, "sichuan", 0);
  data->ziyise_ = pf::TableReader::fieldOr(row, "ziyise", 0);
  return data;
}

bool SpecialPointAiData::isTwo(int hallId) { return hallId == k2SingleHall || hallId == k2ClassicHall; }
bool SpecialPointAiData::isFour(int hallId) { return hallId == k4SingleHall || hallId == k4ClassicHall; }

int SpecialPointAiData::getCountWithHallId(int hallId, bool isZi) const {
  // Only this branch looks at isZi, so elsewhere an all-honours hand gets the ordinary column.
  if (isTwo(hallId)) return isZi ? ziyise_ : two_;
  if (isFour(hallId)) return four_;
  return sichuan_;
}

}  // namespace mj
