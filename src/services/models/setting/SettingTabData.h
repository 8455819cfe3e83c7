#pragma once
#include <memory>
#include <string>

#include "services/configs/IdConfig.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/TableReader.h"

namespace mj {

// The tab ids of the settings window are kSetting, kRules, kProblems and kAbout (IdConfig); id 2
// has neither a tab nor a page.

// One tab of the settings window: its id, order number and title.
class SettingTabData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "SettingTabData"; }
  const Schema& getSchema() const override { return schema(); }
  pf::Table toTable() const override { return getProperties({"tid", "seq", "name"}); }

  int getTId() const { return static_cast<int>(pf::TableReader::valueOr(getField("tid"), 0LL)); }
  int getSeq() const { return static_cast<int>(pf::TableReader::valueOr(getField("seq"), 0LL)); }
  std::string getName() const { return pf::TableReader::valueOr(getField("name"), ""); }
  void setTId(int tid) { setField("tid", tid); }
  void setSeq(int seq) { setField("seq", seq); }
  void setName(const std::string& name) { setField("name", name); }
};

using SettingTabDataPtr = std::shared_ptr<SettingTabData>;

}  // namespace mj
