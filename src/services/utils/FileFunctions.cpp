/*
 * Builds paths in the writable folder and saves values there as text, choosing the text form by
 * the value's type.
 */
#include "services/utils/FileFunctions.h"

#include "services/utils/Log.h"
#include "services/utils/TextFunctions.h"
#include "platform/files/FileUtils.h"

namespace mj {

std::string getFilePath(const std::string& name) {
  std::string folder = pf::FileUtils::getInstance().getWritablePath();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + "/" + name;
}

bool saveFile(const std::string& name, const pf::Table& data, bool inWritablePath) {
  const std::string path = inWritablePath ? getFilePath(name) : name;
  printInfo("saveFile: %s", path);
  std::string contents;
  // Strings are taken out directly because dump() would add quotes and escapes to them.
  if (data.is_string()) {
    contents = data.get<std::string>();
  } else if (data.is_object() || data.is_array()) {
    contents = data.dump();
  } else {
    contents = valueText(data);
  }
  return pf::FileUtils::getInstance().writeStringToFile(contents, path);
}

bool saveConfigFile(const std::string& name, const pf::Table& data) { return saveFile(name, data, true); }

}  // namespace mj
