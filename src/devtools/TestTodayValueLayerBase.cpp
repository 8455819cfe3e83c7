#include "devtools/TestTodayValueLayerBase.h"

#include "services/utils/TimeFunctions.h"
#include "services/utils/TodayManager.h"

namespace mj {

std::shared_ptr<TestTodayValueLayerBase> TestTodayValueLayerBase::create(std::vector<TestKeyRow> rows) {
  return TestLayerBase::make<TestTodayValueLayerBase>(std::move(rows));
}

TestTodayValueLayerBase::TestTodayValueLayerBase(std::vector<TestKeyRow> rows)
    : TestVKDataValueLayerBase(std::move(rows)) {}

pf::Table TestTodayValueLayerBase::getConfigValue(const std::string& key, const pf::Table& defaultValue) const {
  return getTodayValue(key, defaultValue);
}

void TestTodayValueLayerBase::setConfigValue(const std::string& key, const pf::Table& value) {
  setTodayValue(key, value);
}

void TestTodayValueLayerBase::setConfigDateValue(const std::string& key, const std::string& text) {
  const std::optional<std::int64_t> time = dateStringToTimestamp(text);
  setConfigValue(key, time ? pf::Table(*time) : pf::Table());
}

}  // namespace mj
