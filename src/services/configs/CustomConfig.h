#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// The product texts that the screens show. The legal notice line, the share page's address and the
// bank-card promotion page's address are settings of the build: they come from the settings file
// "config/custom.json" (members "copyright", "shareUrl", "bankCardUrl") along the resource search
// paths, read when the app starts.
inline constexpr const char* kDefaultMarquee = "感谢您使用雀悦麻将产品，祝您游戏愉快～";
inline constexpr const char* kWelcomeGuide = "欢迎来到雀悦麻将";
inline constexpr const char* kCompanyName = "雀悦游戏";
inline constexpr const char* kShareTitle = "血战三缺一，雀悦麻将邀您来战";
inline constexpr const char* kShareDescription = "喔哈哈～，从来没有这么爽过。";
// Formats: the room number, the inviter's name.
inline constexpr const char* kSharePrivateTitle = "[房号：%d]，快来牌友房一决高下吧！";
inline constexpr const char* kSharePrivateDescription =
    "您的牌友%s，邀请您来他的牌友房，点击立即下载畅玩，与好友感受麻将的快乐！";
inline constexpr const char* kShareFriendTitle = "雀悦麻将-超级好玩的麻将";
inline constexpr const char* kShareFriendDescription = "三缺一,快来游戏找我打牌吧!";
// The about page offers the terms-of-service button.
inline constexpr bool kShowkEula = true;

// The last line of the about page; empty until the settings are read.
inline std::string kCopyright;
// The share page; shared links append "%s?channel=%d" or "%s?channel=%d&roomId=%s" to it.
inline std::string kShareUrl;
// The bank-card promotion page with its campaign value; the page takes the player's id on top of it.
// Optional: empty when the settings name none.
inline std::string kBankCardUrl;

class CustomConfig {
 public:
  static constexpr const char* kSettingsFile = "config/custom.json";

  // Reads kCopyright, kShareUrl and kBankCardUrl from the settings file; false, with a log line and
  // the values left as they were, when the file is missing or lacks either of the first two texts.
  static bool load();
  static bool load(const pf::Table& settings);
  // Back to empty values (tests).
  static void reset();
};

}  // namespace mj
