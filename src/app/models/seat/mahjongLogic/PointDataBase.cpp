/*
 * Wraps one scoring row found by id in a dictionary built once over the rows of MjPointConfig.
 * Objects point at the shared row and copy only its id and point, while a name or description set
 * on the object takes precedence over the row's.
 */
#include "app/models/seat/mahjongLogic/PointDataBase.h"

#include <cstdio>

#include "app/utils/LogDump.h"

namespace mj {

namespace {
const std::string kEmpty;
}  // namespace

// An unknown id gives null; a row without a point is reported but still gets an object.
std::shared_ptr<PointDataBase> PointDataBase::create(int id) {
  const PointRow* row = getConfigWithId(id);
  if (!row) return nullptr;
  if (!row->point) reportRowWithoutPoint(*row);
  return std::make_shared<PointDataBase>(row);
}

// Unlike create, an unknown id still makes an object here, with an empty name and description
// unless set.
PointDataBase::PointDataBase(int id) : PointDataBase(getConfigWithId(id)) {}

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
  // The name is appended outside the fixed buffer, so a long one is not cut off.
  return buf + getName();
}

bool PointDataBase::isMatch(const MjData&) const { return false; }

const PointRow* PointDataBase::getConfigWithId(int id) { return findRow(getConfigDict(), id); }

const PointRow* PointDataBase::findRow(const ConfigDict& dict, int id) {
  auto it = dict.find(id);
  return it == dict.end() ? nullptr : it->second;
}

const PointDataBase::ConfigDict& PointDataBase::getConfigDict() {
  static const ConfigDict dict = buildConfigDict();
  return dict;
}

PointDataBase::ConfigDict PointDataBase::buildConfigDict() {
  ConfigDict dict;
  // With a repeated id, emplace keeps the first row.
  for (const auto& row : MjPointConfig::getRows()) dict.emplace(row.id, &row);
  return dict;
}

void PointDataBase::reportRowWithoutPoint(const PointRow& row) {
  dump(LogValue(pf::Table{{"id", row.id}, {"name", row.name}}), "BUG!");
}

}  // namespace mj
