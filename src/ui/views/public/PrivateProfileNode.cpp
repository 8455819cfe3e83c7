/*
 * Lays out the profile bar for the private hall and feeds its heart button from room information.
 * The build here replaces the base one but reuses buildHeadPart and buildRow, so the inherited
 * setters and click reports work on the parts it makes.
 */
#include "ui/views/public/PrivateProfileNode.h"

#include "services/ManagerRegistry.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/UserDefaultManager.h"

namespace mj {

namespace {

std::string storedIcon() {
  const pf::Table value = getValue(kIcon);
  return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace

void PrivateProfileNode::build() {
  // A given width of 960 becomes 940; 940 stays 940, since 920 is under kDiamondWidth; 900 becomes
  // 880. The size must be set before buildRow, which places the row by the content width.
  const float given = barWidth();
  // The narrower width when the diamond button still fits in it.
  const float width = given - 20 >= kDiamondWidth ? given - 20 : given >= kDiamondWidth ? given : given - 20;
  setContentSize(pf::Size(width, kHeight));
  if (!options_.hideHeadNode) buildHeadPart(NetImageUrl(storedIcon(), defaultHead(true)), 24, "等级", "需登录获取", 20);
  buildRow(true, true, diamondFits(width));
}

// Runs after setLevel in resetData, so the text replaces the digits just written. The base version
// is not called: it works on the guest mark, which this bar never makes.
void PrivateProfileNode::didResetRecord(const UserData& data) {
  if (getLevelLabel() && data.isFullLevel()) getLevelLabel()->setString(kFullLevelText);
}

void PrivateProfileNode::resetHeartData(const pf::Table& info) {
  const auto& heart = getHeartButton();
  if (!info.is_object() || !heart) return;
  const std::optional<int> status = gMgr().getPrivateHallManager()->getStatus();
  const bool firstTime = status == static_cast<int>(PrivateRoomStatus::kFirstTime);
  const bool showHeart = info.contains("showHeart") && info["showHeart"].is_boolean() && info["showHeart"].get<bool>();
  // In the first-time state the old count stays unless showHeart is true. An absent status does
  // not count as first time.
  if (!(firstTime && !showHeart)) {
    const pf::Table count = info.value("heart", pf::Table());
    heart->setString(stringWithNumer(count.is_number() ? std::optional<std::int64_t>(count.get<std::int64_t>())
                                                       : std::nullopt));
  }
  updateGoldPosition();
  // A missing or negative time leaves the countdown as it is; only 0 stops it.
  const pf::Table remain = info.value("heartUpdateTime", pf::Table());
  if (!remain.is_number()) return;
  const long long seconds = remain.get<long long>();
  if (seconds > 0) {
    heart->setRemainTime(seconds);
    heart->start();
  } else if (seconds == 0) {
    heart->stop();
  }
}

}  // namespace mj
