#pragma once
#include <map>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Hands out the rows of the toast table by ToastId number, with their #key# placeholders filled.
// Each kept row holds its unfilled text as `tmpContent`, so every request starts from the table's
// text and a caller's change to its copy holds for that one toast.
class ToastManager : public ManagerBase {
 public:
  using ToastDataDict = std::map<int, pf::Table>;

  void initConfig() override;
  // Reads the table's file again (a resource update may have replaced it), then initConfig.
  void reloadConfig() override;

  // The rows by id, built on first use.
  const ToastDataDict& getToastDataDict();
  void setToastDataDict(ToastDataDict dict);

  // A fresh copy of the row whose `content` is its text filled from the parameters (a map of
  // values; placeholders without a value stay), or nothing with "ERROR not found toast config".
  std::optional<pf::Table> getToastData(int id, const pf::Table& params = nullptr);

 private:
  std::optional<ToastDataDict> toastDataDict_;
};

}  // namespace mj
