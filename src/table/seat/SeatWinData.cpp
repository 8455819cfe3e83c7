/*
 * Holds one win record, moves it to and from its table form and expands its pattern ids into
 * pattern records on demand. The expansion goes through one maker per rule family, kept in a
 * static slot shared by all records. The makers must be installed before a list is first asked
 * for, which the registry load inside the lookup sees to.
 */
#include "table/seat/SeatWinData.h"

#include "table/seat/SeatVariantRegistry.h"

namespace mj {
namespace {

// A function-local static is built on first use, so a maker can be installed without depending on
// static initialization order.
SeatWinData::PointCreator& guoBiaoCreator() {
  static SeatWinData::PointCreator creator;
  return creator;
}

SeatWinData::PointCreator& sichuanCreator() {
  static SeatWinData::PointCreator creator;
  return creator;
}

SeatWinData::PointCreator& guiYangCreator() {
  static SeatWinData::PointCreator creator;
  return creator;
}

}  // namespace

std::shared_ptr<SeatWinData> SeatWinData::create(const pf::Table& table) { return read(table).valueOr(nullptr); }

pf::Result<std::shared_ptr<SeatWinData>> SeatWinData::read(const pf::Table& table) {
  return pf::TableReader::build<SeatWinData>(table, "SeatWinData");
}

void SeatWinData::readTable(pf::TableReader& reader) {
  action_ = reader.integer("action");
  uid_ = reader.integer("uid");
  fromUid_ = reader.integer("fromUid");
  points_ = reader.intList("points");
  allPoint_ = reader.integer("allPoint");
}

pf::Table SeatWinData::toTable() const {
  pf::Table out{{"action", action_}, {"uid", uid_}, {"fromUid", fromUid_}, {"allPoint", allPoint_}};
  // The key is written only when a list is present, so an absent list stays distinct from an empty
  // one.
  if (points_) out["points"] = *points_;
  return out;
}

// The maker comes in by reference to its slot: one installed by the load below is seen by the
// check after it, where a copy taken by the caller would still be empty.
const SeatWinData::PointDataList& SeatWinData::getPointDataArr(const PointCreator& creator) {
  if (pointDataArr_) return *pointDataArr_;
  SeatVariantRegistry::load();  // the families install their pattern makers when they register
  // The list exists from here on, so missing points or a missing maker leave a lasting empty list.
  // Set the points before the first call.
  pointDataArr_.emplace();
  if (!points_ || !creator) return *pointDataArr_;
  for (int id : *points_) {
    if (auto point = creator(id)) pointDataArr_->push_back(std::move(point));
  }
  return *pointDataArr_;
}

const SeatWinData::PointDataList& SeatWinData::getGuoBiaoPointDataArr() {
  return getPointDataArr(guoBiaoCreator());
}

const SeatWinData::PointDataList& SeatWinData::getSichuanPointDataArr() {
  return getPointDataArr(sichuanCreator());
}

const SeatWinData::PointDataList& SeatWinData::getGuiYangZhuoJiPointDataArr() {
  return getPointDataArr(guiYangCreator());
}

void SeatWinData::setGuoBiaoPointCreator(PointCreator creator) { guoBiaoCreator() = std::move(creator); }

void SeatWinData::setSichuanPointCreator(PointCreator creator) { sichuanCreator() = std::move(creator); }

void SeatWinData::setGuiYangZhuoJiPointCreator(PointCreator creator) {
  guiYangCreator() = std::move(creator);
}

bool SeatWinData::hasGuoBiaoPointCreator() { return static_cast<bool>(guoBiaoCreator()); }

bool SeatWinData::hasSichuanPointCreator() { return static_cast<bool>(sichuanCreator()); }

bool SeatWinData::hasGuiYangZhuoJiPointCreator() { return static_cast<bool>(guiYangCreator()); }

}  // namespace mj
