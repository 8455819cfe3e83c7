/*
 * Builds the invitation link to the own room and hands it with its texts to WeChat or QQ, turning
 * the bridge's answer into a toast text or none.
 */
#include "ui/views/private/PrivateShareLink.h"

#include "platform/base/Table.h"
#include "services/ManagerRegistry.h"
#include "services/configs/CustomConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"

namespace mj {

namespace {

// Replaces the first '%' and the character after it, so "Room %d" with "123456" becomes "Room
// 123456". Later placeholders stay as they are, and a text without '%' comes back unchanged.
std::string formatted(std::string text, const std::string& value) {
  const auto at = text.find('%');
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string ownNickname() {
  const pf::Table nickname = getValue(kNickname);
  return nickname.is_string() ? nickname.get<std::string>() : "";
}

}  // namespace

std::string privateShareLink() {
  const int roomId = gMgr().getPrivateHallManager()->getRoomId();
  return kShareUrl + "?channel=" + std::to_string(gAppMiddleMgr().device_getChannelId()) +
         "&roomId=" + std::to_string(roomId);
}

std::optional<std::string> sharePrivateRoom(bool weChat) {
  const int roomId = gMgr().getPrivateHallManager()->getRoomId();
  const std::string link = privateShareLink();
  const std::string title = formatted(kSharePrivateTitle, std::to_string(roomId));
  const std::string description = formatted(kSharePrivateDescription, ownNickname());
  AppMiddleManager& bridge = gAppMiddleMgr();
  const ShareResult result = weChat ? bridge.share_web2WX(link, title, description, "", 0)
                                    : bridge.share_web2QQ(link, title, description, "");
  // An `installed` without a value counts as not installed. Only a share that did not start
  // although the app is known to be installed gives a text.
  if (result.started || !result.installed.value_or(false)) return std::nullopt;
  return weChat ? "不支持分享链接到微信" : "不支持分享链接到QQ好友";
}

}  // namespace mj
