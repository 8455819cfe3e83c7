#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// File names of the application's state files, all in the user-data directory. They differ from
// one another; the two formats take "%s" (the player id, or the player and peer ids joined by "_").
inline constexpr const char* kUserDefaultFileName = "vk_user_default.dat";
inline constexpr const char* kTodayDataFileName = "vk_today_data.dat";
inline constexpr const char* kOnlineConfigFileName = "vk_online_config.dat";
inline constexpr const char* kQianyiConfigFileName = "vk_qianyi_config.dat";
inline constexpr const char* kMessageRecordFileName = "vk_message_record_%s.dat";
inline constexpr const char* kMessageDataFileNameFormat = "vk_message_data_%s.dat";
inline constexpr const char* kSeatDataFileName = "vk_seat_data.dat";
inline constexpr const char* kRobotDataFileName = "vk_robot_data.dat";
inline constexpr const char* kGameTypeGuideDataFileName = "vk_game_type_guide.dat";
inline constexpr const char* kItemConfigFileName = "vk_item_config.dat";
inline constexpr const char* kBagDataFileName = "vk_bag_data.dat";
inline constexpr const char* kPackageDataFileName = "vk_package_data.dat";
inline constexpr const char* kReliefDataFileName = "vk_relief_data.dat";

// The settings of the state files: the cipher key and the signing secret are read once from the
// packaged settings file "config/state_files.json" (members "dataXXTEAKey", "dataSecretKey"), found
// through the search paths but never in the writable folder; what the file does not set keeps the
// built-in value.
class StateFileConfig {
 public:
  static constexpr const char* kSettingsFileName = "config/state_files.json";

  static const std::string& kDataXXTEAKey();
  static const std::string& kDataSecretKey();

  // Reads the settings from this file now; a missing or unreadable file keeps the built-in values.
  static void loadSettings(const std::string& fullPath);
  // The built-in default of a key of the local data, null when it has none.
  static const pf::Table& defaultValue(const std::string& key);
  static const pf::Table& DefaultValueMap();
  // Back to the built-in values; the settings file is looked up again on next use.
  static void reset();

 private:
  static void ensureLoaded();
};

}  // namespace mj
