/*
 * Holds a player's profile: it normalises the incoming table, builds the schema fields from it and
 * derives display values such as title, arena style and head picture. Corrections to the input
 * happen before the build, those that need finished fields after it. Title and arena texts are
 * cached and dropped when the values behind them change. VIP, title and arena styles come from
 * readers shared by all records and installed from outside; without a reader the record uses its
 * own values or defaults.
 */
#include "services/models/user/UserData.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/OnlineParamManager.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr const char* kNoTitle = "雀坛新丁";
constexpr const char* kUnknownArea = "未知";
// Without an arena level record the player reads as an amateur (level 2's title) in level 1's
// title frame.
constexpr const char* kNoArenaTitle = "麻将爱好者";
constexpr const char* kNoArenaTitleFrame = "icon_arena_mjxs_03.png";

// A function-local static is created on first call, so a reader can be installed even during
// static initialisation. It stays empty until then, and callers test for that.
UserData::VipStyleReader& vipStyleReader() {
  static UserData::VipStyleReader reader;
  return reader;
}

UserData::TitleNameReader& titleNameReader() {
  static UserData::TitleNameReader reader;
  return reader;
}

UserData::ArenaStyleReader& arenaStyleReader() {
  static UserData::ArenaStyleReader reader;
  return reader;
}

}  // namespace

UserData::UserData(const pf::Table& table) { construct(table); }

const ModelBase::Schema& UserData::schema() {
  // A null default keeps "not given" apart from 0 or an empty text: getArenaLv and getTeamRoomId
  // return none for it, and headOwner takes hasIcon from it.
  static const Schema fields = {
      {"uid", "number", 0},          {"icon", "string", pf::Table()},
      {"nickname", "string", pf::Table()}, {"sex", "number", 0},
      {"title", "number", 0},        {"lv", "number", 1},
      {"exp", "number", 0},          {"maxExp", "number", 0},
      {"win", "number", 0},          {"lose", "number", 0},
      {"tie", "number", 0},          {"gold", "number", 0},
      {"vip", "number", 0},          {"city", "string", pf::Table()},
      {"wins", "number", 0},         {"gameId", "number", 0},
      {"roomId", "number", 0},       {"curWins", "number", 0},
      {"straight", "number", 0},     {"vipLevel", "number", 0},
      {"vipPoint", "number", 0},     {"vipIcon", "string", pf::Table()},
      {"vipNicknameColor", "string", pf::Table()}, {"newtitle", "number", 0},
      {"hallGameInfo", "table", pf::Table()}, {"maxLv", "number", 1},
      {"online", "boolean", false},  {"status", "number", -1},
      {"equips", "table", pf::Table()}, {"arenaLv", "number", pf::Table()},
      {"arenaPoint", "number", 0},   {"private_uid", "number", 0},
      {"private_rid", "number", 0},  {"teamId", "string", pf::Table()},
      {"teamRoomId", "number", pf::Table()}, {"intimacy", "number", 0},
  };
  return fields;
}

void UserData::construct(const pf::Table& table) {
  // Works on a copy, since the steps below rewrite it. Anything but a table becomes an empty one,
  // which leaves a record of defaults.
  pf::Table given = table.is_object() ? table : pf::Table::object();
  // Older answers name the current streak `straight`.
  if (!given.contains("curWins") && given.contains("straight")) given["curWins"] = given["straight"];
  if (const pf::Table uid = pf::TableReader::field(given, "uid"); uid.is_number()) {
    const std::string current = pf::TableReader::fieldOr(given, "icon", "");
    const std::string switched = applyIconReviewSwitches(uid.get<int>(), current);
    // Written back only on a change, so a record without an icon does not gain an empty one and
    // still counts as having none.
    if (switched != current) given["icon"] = switched;
  }
  // A title given as a text is that title; the field itself holds ids.
  if (const pf::Table title = pf::TableReader::field(given, "title"); title.is_string()) {
    titleText_ = title.get<std::string>();
    // Removed so that the build does not put a text into the numeric title field; toTable puts it
    // back.
    given.erase("title");
  }
  build(given);
  // A maximum of -1 is replaced by the current experience: exp 1200 with maxExp -1 gives 1200 for
  // both.
  if (getMaxExp() == -1) setMaxExp(getExp());
  if (getEquips().is_array() && !getEquips().empty()) {
    EquipDataList equips;
    for (const pf::Table& entry : getEquips()) {
      // Entries that give no record are skipped, so this list can be shorter than the raw equips
      // field.
      if (auto record = EquipData::create(entry)) equips.push_back(std::move(record));
    }
    equipDataArr_ = std::move(equips);
  }
  // Has to follow the build because it reads the VIP level. A style found here replaces the icon
  // and colour from the input; without one those stay.
  if (const auto& reader = vipStyleReader()) {
    if (auto style = reader(getVipLevel())) {
      setVipIcon(style->icon);
      setVipNicknameColor(style->nicknameColor);
    }
  }
}

pf::Table UserData::toTable() const {
  pf::Table table = getProperties({"uid", "icon", "nickname", "sex", "title", "lv", "exp", "win", "lose", "tie",
                                   "gold", "city", "vip", "wins", "curWins", "vipLevel", "vipNicknameColor",
                                   "vipPoint", "newtitle"});
  // The text takes the place of the numeric id, so a record constructed from this table gets the
  // same title text again.
  if (titleText_) table["title"] = *titleText_;
  return table;
}

pf::Table UserData::toCardTable() const {
  pf::Table table = toTable();
  table.update(getProperties({"equips", "intimacy"}));
  return table;
}

// Null and values of another type read as 0, so callers need no check of their own.
long long UserData::numberField(const std::string& name) const {
  const pf::Table& value = getField(name);
  return value.is_number() ? value.get<long long>() : 0;
}

std::string UserData::textField(const std::string& name) const {
  const pf::Table& value = getField(name);
  return value.is_string() ? value.get<std::string>() : std::string();
}

void UserData::setIcon(const std::string& icon) {
  setField("icon", icon);
  // The cached addresses were made from the old icon name and would otherwise still be shown.
  setIconUrl(std::nullopt);
}

// Accepts only nullopt: the address can be dropped but not set. The small address goes with it.
void UserData::setIconUrl(std::nullopt_t) { head_.resetIconUrls(); }

void UserData::setTitleId(int id) {
  // Must compare before the field is overwritten. Going from 5 to 5 keeps the cached name, 5 to 8
  // drops it, and so does replacing a title text.
  if (id != getTitleId() || titleText_) titleStr_.reset();
  titleText_.reset();
  setField("title", id);
}

std::optional<int> UserData::getArenaLv() const {
  const pf::Table& level = getField("arenaLv");
  if (!level.is_number()) return std::nullopt;
  return level.get<int>();
}

void UserData::setArenaLv(std::optional<int> level) {
  // None is stored as null, which getArenaLv reads back as none; a 0 would count as a real level.
  setField("arenaLv", level ? pf::Table(*level) : pf::Table());
}

std::optional<long long> UserData::getTeamRoomId() const {
  const pf::Table& id = getField("teamRoomId");
  if (!id.is_number()) return std::nullopt;
  return id.get<long long>();
}

void UserData::setTeamRoomId(std::optional<long long> id) { setField("teamRoomId", id ? pf::Table(*id) : pf::Table()); }

std::string UserData::getArea() {
  // Stores the placeholder in the record instead of only returning it, so a later toTable carries
  // it as the city.
  if (textField("city").empty()) setArea(kUnknownArea);
  return textField("city");
}

bool UserData::isSelf() const { return HeadImage::isSelf(getUid()); }

std::string UserData::getNickname() const {
  if (isSelf()) {
    // Asked once per record. An empty answer is kept as well and leads to the record's own
    // nickname.
    if (!channelNickname_) channelNickname_ = gMgr().getAuthorizeManager()->getNickname();
    if (!channelNickname_->empty()) return *channelNickname_;
  }
  return textField("nickname");
}

HeadImage::Owner UserData::headOwner() const {
  // Put together anew on each call, so it reflects the current fields. An icon that is present but
  // empty still sets hasIcon; only null does not.
  return {getUid(), getIcon(), !getField("icon").is_null(), getSex()};
}

std::string UserData::getIconUrl() const { return head_.getIconUrl(headOwner()); }

std::string UserData::getSmallIconUrl() const { return head_.getSmallIconUrl(headOwner()); }

// A title text given at construction wins. Otherwise the title id is looked up as an achievement
// id, and the name, or the default when there is no such achievement, is kept until setTitleId
// drops it.
std::string UserData::getTitle() const {
  if (titleText_) return *titleText_;
  if (!titleStr_) {
    const auto achievement = gMgr().getAchievementManager()->getAchievementDataWithId(getTitleId());
    titleStr_ = achievement ? achievement->getName() : kNoTitle;
  }
  return *titleStr_;
}

std::string UserData::getTitleName() const {
  const auto& reader = titleNameReader();
  // Reads the worn title from newtitle, not from the title field that getTitle uses. An unknown id
  // or a missing reader gives an empty text.
  return reader ? reader(getNewtitle()).value_or("") : std::string();
}

std::optional<UserData::ArenaStyle> UserData::arenaStyle() const {
  const auto& reader = arenaStyleReader();
  return reader ? reader(getArenaLv(), getArenaPointForLevel()) : std::nullopt;
}

// Each arena getter calls this before it looks at its cached value. The three values share one key
// of level and points, so points going from 120 to 150 at the same level drop all of them.
void UserData::refreshArenaCache() const {
  const auto key = std::make_pair(getArenaLv(), getArenaPointForLevel());
  if (arenaCacheKey_ == key) return;
  arenaCacheKey_ = key;
  arenaTitleStr_.reset();
  arenaTitleSmallIcon_.reset();
  arenaLevelHeadFrame_.reset();
}

std::string UserData::getArenaLevelTitleTxt() const {
  refreshArenaCache();
  if (!arenaTitleStr_) {
    const auto style = arenaStyle();
    arenaTitleStr_ = style ? style->title : kNoArenaTitle;
  }
  return *arenaTitleStr_;
}

std::string UserData::getArenaLevelTitleFrame() const {
  refreshArenaCache();
  if (!arenaTitleSmallIcon_) {
    const auto style = arenaStyle();
    arenaTitleSmallIcon_ = style ? style->titleFrame : kNoArenaTitleFrame;
  }
  return *arenaTitleSmallIcon_;
}

std::string UserData::getArenaLevelHeadFrame() const {
  refreshArenaCache();
  if (!arenaLevelHeadFrame_) {
    const auto style = arenaStyle();
    // Unlike the title and its frame, the head frame has no default picture: without a style it is
    // empty.
    arenaLevelHeadFrame_ = style ? style->headFrame : std::string();
  }
  return *arenaLevelHeadFrame_;
}

std::string UserData::getSexFlag() const {
  // Any value other than kMale gets the lady's picture, an unset sex included if it differs from
  // kMale.
  return getSex() == kMale ? "public_sex_man.png" : "public_sex_lady.png";
}

bool UserData::iconIsImage() const { return mj::iconIsImage(getIcon()); }

int UserData::getShenheStatus() const { return head_.getShenheStatus(headOwner()); }

// For the own record with an address, the switch decides: off gives that address, on gives the
// locally stored upload if there is one. Everything else ends at the default by sex.
std::string UserData::getProfileSceneDefaultIconImage() const {
  if (isSelf()) {
    const std::string url = getIconUrl();
    if (!url.empty()) {
      if (!HeadImage::headChangeOpen()) return url;
      if (auto uploaded = getLocalIconPath()) return *uploaded;
    }
  }
  return getDefaultHeadImage(getSex());
}

std::string UserData::getDefaultIconImage() const { return head_.getDefaultIconImage(headOwner()); }

// The mj:: prefix here and below is needed: inside the class the plain name finds the member,
// which would call itself without end.
std::optional<std::string> UserData::getLocalIconPath() { return mj::getLocalIconPath(); }

void UserData::setLocalIconPath(const std::string& path) { mj::setLocalIconPath(path); }

std::string UserData::getOldIconName() { return mj::getOldIconName(); }

void UserData::setOldIconName(const std::string& name) { mj::setOldIconName(name); }

std::optional<std::string> UserData::getOldIconPath() { return mj::getOldIconPath(); }

std::int64_t UserData::getLastUploadTime() { return mj::getLastUploadTime(); }

void UserData::setLastUploadTime(std::int64_t time) { mj::setLastUploadTime(time); }

// Install this before records are built: construct applies the VIP style once, so earlier records
// keep what they have.
void UserData::setVipStyleReader(VipStyleReader reader) { vipStyleReader() = std::move(reader); }

void UserData::setTitleNameReader(TitleNameReader reader) { titleNameReader() = std::move(reader); }

// Arena values already cached stay until the record's level or points change, even when the reader
// is replaced.
void UserData::setArenaStyleReader(ArenaStyleReader reader) { arenaStyleReader() = std::move(reader); }

bool UserData::hasVipStyleReader() { return static_cast<bool>(vipStyleReader()); }

bool UserData::hasTitleNameReader() { return static_cast<bool>(titleNameReader()); }

bool UserData::hasArenaStyleReader() { return static_cast<bool>(arenaStyleReader()); }

}  // namespace mj
