/*
 * Chooses which head picture a record shows. For the own record the channel account's head comes
 * before the record's icon; other records use the icon alone. Addresses are cached on first use,
 * so a changed icon shows only after resetIconUrls. The review state in turn decides whether the
 * own record falls back to its previous head.
 */
#include "services/models/user/HeadImage.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/OnlineParamManager.h"

namespace mj {

bool HeadImage::isSelf(int uid) { return uid == kSelfRobotId || isOwnUid(uid); }

const std::string& HeadImage::channelHeadUrl() const {
  if (!channelHeadUrl_) channelHeadUrl_ = gMgr().getAuthorizeManager()->getHeadUrl();
  return *channelHeadUrl_;
}

std::string HeadImage::getIconUrl(const Owner& owner) const {
  const bool self = isSelf(owner.uid);
  if (self && !channelHeadUrl().empty()) return channelHeadUrl();
  if (!iconUrl_) {
    iconUrl_ = NetHeadImageUrl(owner.icon);
    // The last own head whose image could be downloaded is the one that passed review.
    if (self && !owner.icon.empty() && owner.icon != getOldIconName() && getDownloadedImagePath(*iconUrl_)) {
      setOldIconName(owner.icon);
    }
  }
  return *iconUrl_;
}

std::string HeadImage::getSmallIconUrl(const Owner& owner) const {
  if (isSelf(owner.uid) && !channelHeadUrl().empty()) return channelHeadUrl();
  if (!smallIconUrl_) smallIconUrl_ = NetHeadImageUrl(owner.icon);
  return *smallIconUrl_;
}

bool HeadImage::headChangeOpen() {
  OnlineParamManager* params = gParamsManager();
  return params ? params->getBoolValueWithVersionCode(kConfigChangeHeadOpen) : true;
}

int HeadImage::getShenheStatus(const Owner& owner) const {
  // With head changing switched off, each head counts as passed and no review state is looked up.
  if (!headChangeOpen()) return kShenhePassed;
  const std::string url = getIconUrl(owner);
  // A head that only the channel account gives has no icon name to review.
  if (url.empty() || !owner.hasIcon) return kShenhePassed;
  return mj::getShenheStatus(url, owner.icon);
}

std::string HeadImage::getDefaultIconImage(const Owner& owner) const {
  if (isSelf(owner.uid)) {
    const int status = getShenheStatus(owner);
    if (status == kShenheReviewing || status == kShenheRefused) {
      // Without a stored earlier picture the default by sex is used, as for other players.
      if (auto old = getOldIconPath()) return *old;
    }
  }
  return getDefaultHeadImage(owner.sex);
}

void HeadImage::resetIconUrls() const {
  iconUrl_.reset();
  smallIconUrl_.reset();
}

}  // namespace mj
