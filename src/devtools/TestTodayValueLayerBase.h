#pragma once
#include <memory>
#include <vector>

#include "devtools/TestVKDataValueLayerBase.h"

namespace mj {

// The key editor over the per-day store: values hold until the day ends (UTC+8); the first write
// of a new day empties the store. A switch stores its state like any value, with no side effect.
class TestTodayValueLayerBase : public TestVKDataValueLayerBase {
 public:
  static std::shared_ptr<TestTodayValueLayerBase> create(std::vector<TestKeyRow> rows);
  explicit TestTodayValueLayerBase(std::vector<TestKeyRow> rows);

  pf::Table getConfigValue(const std::string& key, const pf::Table& defaultValue) const override;
  void setConfigValue(const std::string& key, const pf::Table& value) override;
  void setConfigBoolValue(const std::string& key, bool on) override { setConfigValue(key, on); }
  void setConfigDateValue(const std::string& key, const std::string& text) override;
};

}  // namespace mj
