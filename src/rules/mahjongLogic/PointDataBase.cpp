/*
 * Makes scoring pattern records that read their texts through a pointer to a table row, found in
 * an id-indexed array built on first use. Id and points are copied at construction, and texts
 * given by a setter take precedence over the row.
 */
#include "rules/mahjongLogic/PointDataBase.h"

#include <cstdio>

#include "rules/mahjongLogic/MjRulesLog.h"

namespace mj {

namespace {
const std::string kEmpty;
}  // namespace

std::shared_ptr<PointDataBase> PointDataBase::create(int id) {
  const PointRow* row = getConfigWithId(id);
  if (!row) return nullptr;
  if (!row->point) reportRowWithoutPoint(*row);
  return std::make_shared<PointDataBase>(row);
}

PointDataBase::PointDataBase(int id) : PointDataBase(getConfigWithId(id)) {}

// A null row, as from an unknown id, leaves id 0, 0 points and empty texts.
PointDataBase::PointDataBase(const PointRow* row) : row_(row) {
  if (!row) return;
  id_ = row->id;
  point_ = row->point;
}

const std::string& PointDataBase::getName() const {
  if (name_) return *name_;
  return row_ ? row_->name : kEmpty;
}

const std::string& PointDataBase::getDesc() const {
  if (desc_) return *desc_;
  return row_ ? row_->desc : kEmpty;
}

pf::Table PointDataBase::toTable() const { return pf::Table{{"id", getId()}, {"name", getName()}}; }

std::string PointDataBase::tostring() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3d番 | %2d | ", getPoint(), getId());
  return buf + getName();
}

// The base matches no hand; a derived pattern overrides this.
bool PointDataBase::isMatch(const MjData&) const { return false; }

const PointRow* PointDataBase::getConfigWithId(int id) { return findRow(getConfigDict(), id); }

const PointRow* PointDataBase::findRow(const ConfigDict& dict, int id) {
  // Ids out of range and gaps in the array both come back as nullptr.
  return id > 0 && static_cast<std::size_t>(id) < dict.size() ? dict[id] : nullptr;
}

const PointDataBase::ConfigDict& PointDataBase::getConfigDict() {
  static const ConfigDict dict = buildConfigDict();
  return dict;
}

PointDataBase::ConfigDict PointDataBase::buildConfigDict() {
  ConfigDict dict;
  for (const auto& row : MjPointConfig::getRows()) {
    if (row.id <= 0) continue;
    // Gaps are filled with nullptr: rows 1 and 4 give size 5, with 0, 2 and 3 empty.
    if (static_cast<std::size_t>(row.id) >= dict.size()) dict.resize(row.id + 1, nullptr);
    if (!dict[row.id]) dict[row.id] = &row;  // the first row of an id counts
  }
  return dict;
}

void PointDataBase::reportRowWithoutPoint(const PointRow& row) {
  MjRulesLog::writeDump(pf::Table{{"id", row.id}, {"name", row.name}}, "BUG!");
}

}  // namespace mj
