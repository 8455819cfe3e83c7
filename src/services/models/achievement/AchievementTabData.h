/*
 * Wraps one tab row as a schema-backed record, whose number and name getters check the stored type
 * first and fall back to 0 or an empty string.
 */
#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// One tab of the achievement tabs: id, order, name and the achievement types listed under it.
class AchievementTabData : public ModelBase {
 public:
  static const Schema& schema() {
    static const Schema fields = {
        {"tid", "number", 0}, {"seq", "number", 0}, {"name", "string", ""}, {"typeList", "table", pf::Table()}};
    return fields;
  }
  const char* getClassName() const override { return "AchievementTabData"; }
  const Schema& getSchema() const override { return schema(); }

  int getTId() const { return whole("tid"); }
  int getSeq() const { return whole("seq"); }
  std::string getName() const { return getField("name").is_string() ? getField("name").get<std::string>() : ""; }
  const pf::Table& getTypeList() const { return getField("typeList"); }
  // Carries tid, seq and name only; the types have to be read through getTypeList().
  pf::Table toTable() const override { return {{"tid", getTId()}, {"seq", getSeq()}, {"name", getName()}}; }

 private:
  // The type test comes first, so get<int>() is reached only with a number; a missing or text
  // value counts as 0.
  int whole(const char* name) const { return getField(name).is_number() ? getField(name).get<int>() : 0; }
};

using AchievementTabDataPtr = std::shared_ptr<AchievementTabData>;

}  // namespace mj
