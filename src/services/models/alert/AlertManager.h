#pragma once
#include <map>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Hands out the text-dialog rows of AlertConfig by dialog number, with their "#key#" placeholders
// filled, and composes the gift notes of the pay dialogs. Each row keeps its unfilled message as
// `tmpMsg`, so what one dialog's opener changes on its copy never reaches the next dialog.
//
// Values are inserted as they stand: a player-chosen text (nickname, chat, address) must pass
// RichLabel::escape before it is given as a value.
class AlertManager : public ManagerBase {
 public:
  using AlertDataDict = std::map<int, pf::Table>;

  void initPublishListener() override {}
  void initConfig() override;
  // Reads AlertConfig again from its file (a resource update may have replaced it).
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;
  void didDisconnectedSocket() override {}
  void didDisconnectedHttp() override {}

  // Built from AlertConfig on first use.
  const AlertDataDict& getAlertDataDict();
  // Rows by their `id`; of two rows with one id the later wins. Each keeps its message as tmpMsg.
  void setAlertDataDict(const pf::Table& rows);

  // A fresh copy of the row with its message filled from the parameters (numbers in decimal;
  // placeholders without a value stay); nothing, and "ERROR not found alert config", without a row.
  std::optional<pf::Table> getAlertData(int id, const pf::Table& params = nullptr);
  // The `allGiftDesc` note of the pay dialogs; a note counts when it is a non-empty text.
  std::string getAllGiftDesc(const std::string& giftDesc, const std::string& firstGiftDesc);

 private:
  std::optional<AlertDataDict> alertDataDict_;
};

}  // namespace mj
