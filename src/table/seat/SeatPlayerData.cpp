/*
 * Keeps one seated player's record and gold through a round. read checks the entry's key types
 * before the constructor fills the fields, so a refused entry builds no player. While the round is
 * tracked locally, gold is the confirmed amount plus settleGold_, and realTimeSettle moves both
 * together until didSettle puts in the final gold and clears the running sum. For uids of -1000
 * and below, confirmLose and updateProfileGold read the balance through one reader shared by all
 * seats.
 */
#include "table/seat/SeatPlayerData.h"

#include <algorithm>

#include "table/seat/RealTimeSettleSource.h"
#include "table/seat/SeatIdentity.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

SeatPlayerData::SingleGamePlayerTableReader& singleGameReader() {
  static SeatPlayerData::SingleGamePlayerTableReader reader;
  return reader;
}

// Refuses an entry whose keys have the wrong type, as every seat table record does. A title is an
// id, or, for the own seat of single play, its text.
void checkTypes(pf::TableReader& reader, const pf::Table& table) {
  for (const char* key : {"uid", "sex", "wins", "curWins", "straight", "vipLevel", "direction", "position"}) {
    reader.optInteger(key);
  }
  // A text title skips the integer check, which would refuse it; any other value still goes
  // through.
  if (!pf::TableReader::field(table, "title").is_string()) reader.optInteger("title");
  reader.optNumber("gold");
  for (const char* key : {"online", "ready", "host", "isRobot"}) reader.optBoolean(key);
}

}  // namespace

// construct runs in this body rather than in UserData's constructor, because a virtual call made
// there, such as getSchema, would reach UserData's version and miss the seat's own fields.
SeatPlayerData::SeatPlayerData(const pf::Table& table) : UserData(Deferred{}) {
  construct(table);
  const pf::Table& equips = getEquips();
  if (equips.is_array()) equipDataArr_ = std::make_shared<const EquipDataArr>(equips.begin(), equips.end());
  // Without a uid in the entry, getUid has no real id to judge, so the seat counts as no robot. An
  // isRobot of true in the entry stands whatever the uid.
  const bool hasUid = table.is_object() && table.contains("uid") && !table["uid"].is_null();
  if (!getRobot() && getUid() != kSelfRobotId) setRobot(hasUid && isRobotUid(getUid()));
}

std::shared_ptr<SeatPlayerData> SeatPlayerData::create(const pf::Table& table) { return read(table).valueOr(nullptr); }

pf::Result<std::shared_ptr<SeatPlayerData>> SeatPlayerData::read(const pf::Table& table) {
  using Read = pf::Result<std::shared_ptr<SeatPlayerData>>;
  if (table.is_null()) return Read::success(nullptr);
  pf::TableReader reader(table, "SeatPlayerData");
  checkTypes(reader, table);
  if (!reader.ok()) return Read::failure(reader.error());
  return Read::success(std::make_shared<SeatPlayerData>(table));
}

const ModelBase::Schema& SeatPlayerData::schema() {
  static const Schema fields = extend(UserData::schema(), {{"ready", "boolean", false},
                                                           {"host", "boolean", false},
                                                           {"isRobot", "boolean", false},
                                                           {"direction", "number", 0},
                                                           {"position", "number", 0}});
  return fields;
}

pf::Table SeatPlayerData::toTable() const {
  pf::Table out = UserData::toTable();
  out["ready"] = getReady();
  out["host"] = getHost();
  out["isRobot"] = getRobot();
  out["direction"] = getDirection();
  out["position"] = getPosition();
  return out;
}

std::string SeatPlayerData::getFromName() const { return getSeatDirectionName(getDirection()); }

bool SeatPlayerData::ready() {
  setReady(true);
  return true;
}

bool SeatPlayerData::host() {
  setHost(true);
  return true;
}

bool SeatPlayerData::nohost() {
  setHost(false);
  return true;
}

// With wins 5, a curWins of 2 becomes 3 and wins stays 5; a curWins of 5 becomes 6 and lifts wins
// to 6.
void SeatPlayerData::didWin() {
  setCurWins(getCurWins() + 1);
  setWins(std::max(getWins(), getCurWins()));
}

void SeatPlayerData::didLose() { setCurWins(0); }

void SeatPlayerData::didTie() { setCurWins(0); }

void SeatPlayerData::addSettleGold(long long delta) { settleGold_ += delta; }

// Gold 1000 and a delta of 200 give gold 1200 and settleGold_ 200, so getConfirmGold still answers
// 1000. Once isDidSettle_ is set, a late settlement changes nothing.
void SeatPlayerData::realTimeSettle(const RealTimeSettleSource* settle) {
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
// numeric gold counts as 0, which they do store.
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
  // Playing on adds the running result to the new balance: 500 with settleGold_ -800 would be -300
  // and is held at 0. Giving up takes the balance as given.
  if (isLocalSettle_) {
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
  setGold(isLocalSettle_ && !isDidSettle_ ? *gold + settleGold_ : *gold);
}

// Gold that confirmLose held at 0 no longer equals confirmed plus running result: 0 minus -800
// would claim 800, so gold of 0 or less answers 0.
long long SeatPlayerData::getConfirmGold() const {
  if (!isLocalSettle_) return getGold();
  return getGold() > 0 ? getGold() - settleGold_ : 0;
}

void SeatPlayerData::setSingleGamePlayerTableReader(SingleGamePlayerTableReader reader) {
  singleGameReader() = std::move(reader);
}

bool SeatPlayerData::hasSingleGamePlayerTableReader() { return static_cast<bool>(singleGameReader()); }

}  // namespace mj
