/*
 * Turns the stored fields of a leaderboard row into what the views draw. The head image address
 * and the player card's table are built on first use and then kept: changing the icon drops the
 * address, while the card table keeps the values it was first built with. The VIP look is copied
 * in by a lookup, so after a bare change of the VIP level it stays as it was until lookUpVip runs.
 */
#include "services/models/rank/RankPlayerData.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/user/UserData.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/ImageUrlFunctions.h"

namespace mj {

namespace {
constexpr int kMale = 1;
}

const DataSchema& RankPlayerData::schema() {
  static const DataSchema s = DataSchema("RankPlayerData")
                                  .add("rank", &RankPlayerData::rank_)
                                  .add("value", &RankPlayerData::value_)
                                  .add("uid", &RankPlayerData::uid_)
                                  .add("icon", &RankPlayerData::icon_)
                                  .add("nickname", &RankPlayerData::nickname_)
                                  .add("sex", &RankPlayerData::sex_)
                                  .add("lv", &RankPlayerData::lv_)
                                  .add("city", &RankPlayerData::city_)
                                  .add("vipLevel", &RankPlayerData::vipLevel_);
  return s;
}

void RankPlayerData::setIcon(std::string icon) {
  icon_ = std::move(icon);
  iconUrl_.reset();
}

const std::string& RankPlayerData::getIconUrl() {
  // An empty optional means "not computed yet", so an address that comes out empty is still
  // computed only once.
  if (!iconUrl_) iconUrl_ = NetHeadImageUrl(icon_);
  return *iconUrl_;
}

std::string RankPlayerData::getSexFlag() const {
  return std::string("#") + (sex_ == kMale ? ImageResConfig::PUBLIC_SEX_MAN_PNG : ImageResConfig::PUBLIC_SEX_LADY_PNG);
}

std::string RankPlayerData::getRankString(float scale) const {
  static const char* const kMedals[] = {ImageResConfig::PUBLIC_PHB_01_PNG, ImageResConfig::PUBLIC_PHB_02_PNG,
                                        ImageResConfig::PUBLIC_PHB_03_PNG};
  if (rank_ == 0) return "未上榜";
  // Keeps the medal index inside its array: rank 2 reads kMedals[1], while 4 or a negative rank
  // such as -1 is printed as a plain number.
  if (rank_ < 1 || rank_ > 3) return std::to_string(rank_);
  char markup[256];
  std::snprintf(markup, sizeof markup, "<img src='#%s' scale=%f />", kMedals[rank_ - 1], static_cast<double>(scale));
  return markup;
}

void RankPlayerData::lookUpVip() {
  // Cleared first, so a level without a VIP record ends with no badge or colour instead of the
  // previous level's.
  vipIcon_.clear();
  vipNicknameColor_.clear();
  if (const VipDataPtr vip = gMgr().getVipManager()->getVipDataByLevel(vipLevel_)) {
    vipIcon_ = vip->getIcon();
    vipNicknameColor_ = vip->getNicknameColor();
  }
}

void RankPlayerData::updateWithUserData(UserData& user) {
  icon_ = user.getIcon();
  nickname_ = user.getNickname();
  sex_ = user.getSex();
  lv_ = user.getLevel();
  city_ = user.getArea();
  vipLevel_ = user.getVipLevel();
  // The icon was assigned directly, not through setIcon, so the cached address has to be dropped
  // here too.
  iconUrl_.reset();
  lookUpVip();
}

const pf::Table& RankPlayerData::getPlayerInfoAlertLayerTable() {
  if (!cardTable_) {
    cardTable_ = pf::Table{{"uid", uid_},         {"nickname", nickname_},  {"iconUrl", getIconUrl()},
                           {"sex", sex_},         {"vipLevel", vipLevel_},  {"level", lv_},
                           {"city", city_},       {"sexFlag", getSexFlag()}, {"vipNicknameColor", vipNicknameColor_}};
  }
  return *cardTable_;
}

}  // namespace mj
