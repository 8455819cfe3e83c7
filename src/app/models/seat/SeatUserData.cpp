/*
 * Reads a player record from a seat table and writes it back, splitting it into typed fields and a
 * passed_ map of values carried through unchanged. Both directions walk the same key list, so a
 * new passed-on key belongs there.
 */
#include "app/models/seat/SeatUserData.h"

#include "app/models/seat/SeatTableReader.h"

namespace mj {
namespace {

const char* const kPassedKeys[] = {"icon", "nickname", "lv",       "exp",     "win",    "lose",
                                   "tie",  "city",     "vip",      "vipNicknameColor", "vipPoint",
                                   "newtitle", "arenaLv", "equips"};

}  // namespace

void SeatUserData::readTable(SeatTableReader& reader) {
  hasUid_ = reader.has("uid");
  uid_ = reader.integer("uid");
  sex_ = reader.integer("sex");
  title_ = reader.integer("title");
  gold_ = reader.number("gold");
  wins_ = reader.integer("wins");
  // Older tables name the current streak `straight`.
  curWins_ = reader.has("curWins") ? reader.integer("curWins") : reader.integer("straight");
  vipLevel_ = reader.integer("vipLevel");
  online_ = reader.boolean("online");
  for (const char* key : kPassedKeys) {
    // Absent keys are not stored, which lets toTable leave them out instead of writing null.
    if (auto value = reader.raw(key)) passed_[key] = *value;
  }
}

pf::Table SeatUserData::toTable() const {
  pf::Table out{{"uid", uid_},     {"sex", sex_},         {"title", title_},      {"gold", gold_},
                {"wins", wins_},   {"curWins", curWins_}, {"vipLevel", vipLevel_}};
  for (const char* key : kPassedKeys) {
    // These two are read for use through getValue but are not written back.
    if (std::string(key) == "arenaLv" || std::string(key) == "equips") continue;
    if (passed_.contains(key)) out[key] = passed_[key];
  }
  return out;
}

pf::Table SeatUserData::getValue(const std::string& key) const {
  auto it = passed_.find(key);
  return it == passed_.end() ? pf::Table() : *it;
}

// Setting null removes the key, so passed_ never gains a null entry here and getValue returns null
// for it.
void SeatUserData::setValue(const std::string& key, pf::Table value) {
  if (value.is_null()) {
    passed_.erase(key);
  } else {
    passed_[key] = std::move(value);
  }
}

}  // namespace mj
