/*
 * Asks FileUtils for the word file on each call and keeps no copy; a missing and an empty file
 * look alike to callers.
 */
#include "services/configs/SensitiveWordConfig.h"

#include "services/utils/Log.h"
#include "platform/files/FileUtils.h"

namespace mj {

std::string SensitiveWordConfig() {
  auto text = pf::FileUtils::getInstance().readFile(kSensitiveWordConfigFile);
  if (!text) {
    print_app("SensitiveWordConfig: %s not found", kSensitiveWordConfigFile);
    return "";
  }
  return *text;
}

}  // namespace mj
