/*
 * Keeps the toast rows by id and fills a copy's text on each request. The kept rows are built on
 * first use and replaced as a whole on reload.
 */
#include "services/models/toast/ToastManager.h"

#include "services/configs/fromExcel/ToastConfig.h"
#include "services/utils/TextFunctions.h"
#include "platform/base/PlatformLog.h"

namespace mj {

void ToastManager::initConfig() {
  ToastDataDict dict;
  for (const pf::Table& row : ToastConfig().get().rows()) {
    pf::Table kept = row;
    // getToastData overwrites `content` in its copy and reads the text to fill from here.
    kept["tmpContent"] = row["content"];
    // When an id occurs twice, the later row wins.
    dict.insert_or_assign(row["id"].get<int>(), std::move(kept));
  }
  setToastDataDict(std::move(dict));
}

void ToastManager::reloadConfig() {
  ToastConfig().reload();
  initConfig();
}

const ToastManager::ToastDataDict& ToastManager::getToastDataDict() {
  if (!toastDataDict_) initConfig();
  return *toastDataDict_;
}

void ToastManager::setToastDataDict(ToastDataDict dict) { toastDataDict_ = std::move(dict); }

std::optional<pf::Table> ToastManager::getToastData(int id, const pf::Table& params) {
  const ToastDataDict& dict = getToastDataDict();
  const auto found = dict.find(id);
  if (found == dict.end()) {
    pf::platformLog(pf::LogLevel::Error, "ERROR not found toast config");
    return std::nullopt;
  }
  // A copy, so filling the text leaves the kept row untouched for the next request.
  pf::Table row = found->second;
  const pf::Table& text = row["tmpContent"];
  row["content"] = convertFormatTxt(text.is_string() ? text.get<std::string>() : std::string(), params);
  return row;
}

}  // namespace mj
