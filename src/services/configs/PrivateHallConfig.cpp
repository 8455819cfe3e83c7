/*
 * Maps the private-room enumerations to display texts and button image names, and checks room
 * status numbers that come from the wire. The lookups return string literals, so callers never
 * free them and never get null. Their switches have no default, which lets a compiler warn about
 * an enumerator without a case; a number cast to the enumeration that matches no enumerator falls
 * through to the empty text.
 */
#include "services/configs/PrivateHallConfig.h"

namespace mj {

const char* getCardFriendStatusLabel(CardFriendStatusConfig status) {
  switch (status) {
    case CardFriendStatusConfig::kFree: return "空闲";
    case CardFriendStatusConfig::kPlay: return "打牌";
    case CardFriendStatusConfig::kWatch: return "围观";
    case CardFriendStatusConfig::kOffline: return "离线";
  }
  return "";
}

const char* getPrivateCellButtonImage(PrivateCellButtonConfig button) {
  switch (button) {
    case PrivateCellButtonConfig::kShare: return "btn_icon_share.png";
    case PrivateCellButtonConfig::kEnter: return "btn_fonts_jf.png";
    case PrivateCellButtonConfig::kInvite: return "btn_fonts_yq.png";
    case PrivateCellButtonConfig::kCheck: return "btn_icon_check.png";
  }
  return "";
}

const char* getPrivateSettingTabTitle(PrivateSettingTabCellConfig tab) {
  switch (tab) {
    case PrivateSettingTabCellConfig::kGameInfo: return "牌局信息";
    case PrivateSettingTabCellConfig::kGameProcess: return "牌局操作";
    case PrivateSettingTabCellConfig::kVerify: return "验证方式";
  }
  return "";
}

// An unknown tip gives the same empty text as kEmpty, so the result does not tell the two apart.
const char* getDeskTipText(DeskTipText tip) {
  switch (tip) {
    case DeskTipText::kEmpty: return "";
    case DeskTipText::kWait: return "等待其他人进桌";
    case DeskTipText::kHostSetting: return "房主正在设定牌局";
    case DeskTipText::kFriendComfirm: return "牌局已设定，请查看设定";
    case DeskTipText::kHostWaitComfirm: return "牌局已设定，等待其他人确定";
    case DeskTipText::kWatchPause: return "牌局暂停中";
    case DeskTipText::kWatchFriendComfirm: return "等待其他人确认牌局";
  }
  return "";
}

std::optional<PrivateRoomStatus> privateRoomStatusFromWire(int value) {
  // The range test relies on the statuses running from 0 to 7 without a gap: 3 becomes kComfirm, 8
  // gives none. A status added after kRoundOverPause must also move the upper bound.
  if (value < static_cast<int>(PrivateRoomStatus::kFirstTime) ||
      value > static_cast<int>(PrivateRoomStatus::kRoundOverPause)) {
    return std::nullopt;
  }
  return static_cast<PrivateRoomStatus>(value);
}

bool isPausedRoomStatus(PrivateRoomStatus status) {
  return status == PrivateRoomStatus::kPause || status == PrivateRoomStatus::kRoundOverPause;
}

}  // namespace mj
