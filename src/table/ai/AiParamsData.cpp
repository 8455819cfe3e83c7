/*
 * Converts a seat's set-up entry into a record and back. `create` reads the numbers with 0 as the
 * default, keeps the two row forms as they came and derives the K rows from them. `totable` writes
 * the forms only, so the derived rows are built anew when its result goes through `create` again.
 */
#include "table/ai/AiParamsData.h"

#include "platform/base/TableReader.h"

namespace mj {

namespace {

std::optional<pf::Table> rowForm(const pf::Table& entry, const char* key) {
  if (!entry.contains(key) || !entry[key].is_object()) return std::nullopt;
  return entry[key];
}

}  // namespace

AiParamsDataPtr AiParamsData::create(const pf::Table& entry) {
  if (!entry.is_object()) return nullptr;
  auto data = std::make_shared<AiParamsData>();
  data->k_ = pf::TableReader::fieldOr(entry, "k", 0);
  data->beforeTing_ = rowForm(entry, "beforeTing");
  data->afterTing_ = rowForm(entry, "afterTing");
  data->level_ = pf::TableReader::fieldOr(entry, "level", 0);
  data->dealId_ = pf::TableReader::fieldOr(entry, "dealId", 0);
  data->bestDrawPro_ = pf::TableReader::fieldOr(entry, "bestDrawPro", 0);
  data->bestDrawWinPro_ = pf::TableReader::fieldOr(entry, "bestDrawWinPro", 0);
  // Has to follow the reads above, because `rowOf` takes the level and both chances from the
  // members.
  data->beforeTingKParamsData_ = data->rowOf(data->beforeTing_);
  data->afterTingKParamsData_ = data->rowOf(data->afterTing_);
  return data;
}

KParamsDataPtr AiParamsData::rowOf(const std::optional<pf::Table>& form) const {
  if (!form) return nullptr;
  // Works on a copy, so the stored form that `totable` writes out does not gain these three keys.
  pf::Table row = *form;
  row["aiLevel"] = level_;
  row["bestDrawPro"] = bestDrawPro_;
  row["bestDrawWinPro"] = bestDrawWinPro_;
  return KParamsData::create(row);
}

pf::Table AiParamsData::totable() const {
  pf::Table table = {{"k", k_},
                     {"level", level_},
                     {"dealId", dealId_},
                     {"bestDrawPro", bestDrawPro_},
                     {"bestDrawWinPro", bestDrawWinPro_}};
  if (beforeTing_) table["beforeTing"] = *beforeTing_;
  if (afterTing_) table["afterTing"] = *afterTing_;
  return table;
}

}  // namespace mj
