/*
 * Keeps a seated player's state and reconciles the gold shown with the balance the server knows.
 * In a locally settled round, running changes go into both gold and settleGold_, so subtracting
 * settleGold_ gives back the confirmed balance. didSettle ends that phase with the final gold.
 * Uids of -1000 and below take their balance from the installed single-play reader instead, in
 * confirmLose and updateProfileGold.
 */
#include "app/models/seat/SeatPlayerData.h"

#include <algorithm>

#include "app/models/seat/RealTimeSettleSource.h"
#include "app/models/seat/SeatIdentity.h"
#include "app/models/seat/SeatTableReader.h"

namespace mj {
namespace {

SeatPlayerData::SingleGamePlayerTableReader& singleGameReader() {
  static SeatPlayerData::SingleGamePlayerTableReader reader;
  return reader;
}

SeatPlayerData::VipNicknameColorReader& vipColorReader() {
  static SeatPlayerData::VipNicknameColorReader reader;
  return reader;
}

}  // namespace

std::shared_ptr<SeatPlayerData> SeatPlayerData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<SeatPlayerData>(table, "SeatPlayerData", error);
}

// The base record is read first because the equipment, VIP colour and robot steps below use its
// values.
void SeatPlayerData::readTable(SeatTableReader& reader) {
  SeatUserData::readTable(reader);
  ready_ = reader.boolean("ready");
  host_ = reader.boolean("host");
  isRobot_ = reader.boolean("isRobot");
  direction_ = reader.integer("direction");
  position_ = reader.integer("position");
  settleGold_ = 0;
  const pf::Table equips = getValue("equips");
  if (equips.is_array()) equipDataArr_ = std::make_shared<const EquipDataArr>(equips.begin(), equips.end());
  // A colour found for the level replaces the one the table brought; with no reader installed or
  // no colour found, the table's value stays.
  if (getVipLevel() > 0 && vipColorReader()) {
    if (auto color = vipColorReader()(getVipLevel())) setValue("vipNicknameColor", *color);
  }
  // The table's robot flag is kept when set; otherwise the uid decides, except for kSelfRobotId,
  // which is not marked here.
  if (!isRobot_ && getUid() != kSelfRobotId) isRobot_ = hasUid() && isRobotUid(getUid());
}

pf::Table SeatPlayerData::toTable() const {
  pf::Table out = SeatUserData::toTable();
  out["ready"] = ready_;
  out["host"] = host_;
  out["isRobot"] = isRobot_;
  out["direction"] = direction_;
  out["position"] = position_;
  return out;
}

std::string SeatPlayerData::getFromName() const { return getSeatDirectionName(direction_); }

bool SeatPlayerData::ready() {
  ready_ = true;
  return true;
}

bool SeatPlayerData::host() {
  host_ = true;
  return true;
}

bool SeatPlayerData::nohost() {
  host_ = false;
  return true;
}

// wins holds the longest streak: a current streak of 4 with a best of 4 becomes 5 and 5, while a
// best of 9 stays 9.
void SeatPlayerData::didWin() {
  setCurWins(getCurWins() + 1);
  setWins(std::max(getWins(), getCurWins()));
}

void SeatPlayerData::didLose() { setCurWins(0); }

void SeatPlayerData::didTie() { setCurWins(0); }

void SeatPlayerData::addSettleGold(long long delta) { settleGold_ += delta; }

void SeatPlayerData::realTimeSettle(const RealTimeSettleSource* settle) {
  // After didSettle the gold is final, so a late running settlement must not be added again.
  if (!isLocalSettle_ || isDidSettle_ || !settle) return;
  const std::optional<long long> delta = settle->getDeltaGoldWithUid(getUid());
  if (!delta || *delta == 0) return;
  setGold(getGold() + *delta);
  settleGold_ += *delta;
}

void SeatPlayerData::initRealTimeSettle(const RealTimeSettleSource* settle) {
  if (!settle) return;
  const std::optional<long long> delta = settle->getDeltaGoldWithUid(getUid());
  if (delta && *delta != 0) settleGold_ += *delta;
}

void SeatPlayerData::didSettle(long long gold) {
  setGold(gold);
  settleGold_ = 0;
  isDidSettle_ = true;
}

// None means no reader or no table, and callers then leave the gold alone; a table without a
// numeric gold counts as 0.
std::optional<long long> SeatPlayerData::singleGameGold() const {
  const auto& reader = singleGameReader();
  std::optional<pf::Table> table = reader ? reader(getUid()) : std::nullopt;
  if (!table) return std::nullopt;
  const auto it = table->find("gold");
  return it != table->end() && it->is_number() ? it->get<long long>() : 0;
}

bool SeatPlayerData::confirmLose(bool lose, std::optional<long long> gold) {
  if (isSinglePlayer()) {
    if (auto single = singleGameGold()) setGold(*single);
    return true;
  }
  if (!gold) return true;
  if (isDidSettle_) return false;
  if (isLocalSettle_) {
    // With 1000 confirmed and settleGold_ at -300, giving up shows 1000 and playing on shows 700;
    // the result never goes below 0.
    setGold(std::max(0LL, lose ? *gold : *gold + settleGold_));
  } else {
    setGold(*gold);
  }
  return true;
}

void SeatPlayerData::updateProfileGold(std::optional<long long> gold) {
  if (isSinglePlayer()) {
    if (auto single = singleGameGold()) setGold(*single);
    return;
  }
  if (!gold) return;
  // A fresh profile balance lacks the running result, so it is added until settlement: 1000 with
  // settleGold_ 200 shows 1200.
  setGold(isLocalSettle_ && !isDidSettle_ ? *gold + settleGold_ : *gold);
}

long long SeatPlayerData::getConfirmGold() const {
  if (!isLocalSettle_) return getGold();
  // A shown 700 with settleGold_ -300 gives 1000; a shown balance of 0 or less gives 0 whatever
  // settleGold_ holds.
  return getGold() > 0 ? getGold() - settleGold_ : 0;
}

void SeatPlayerData::setVipNicknameColorReader(VipNicknameColorReader reader) {
  vipColorReader() = std::move(reader);
}

void SeatPlayerData::setSingleGamePlayerTableReader(SingleGamePlayerTableReader reader) {
  singleGameReader() = std::move(reader);
}

}  // namespace mj
