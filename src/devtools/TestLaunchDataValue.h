#pragma once
#include <memory>
#include <vector>

#include "devtools/TestVKDataValueLayerBase.h"

namespace mj {

// The launcher's debug keys, read from and written to the launcher's own store (saved 0.1 s after
// a change) instead of VKData.
class TestLaunchDataValue : public TestVKDataValueLayerBase {
 public:
  static std::shared_ptr<TestLaunchDataValue> create();
  explicit TestLaunchDataValue(std::vector<TestKeyRow> rows);

  static std::vector<TestKeyRow> rows();

  pf::Table getConfigValue(const std::string& key, const pf::Table& defaultValue) const override;
  void setConfigValue(const std::string& key, const pf::Table& value) override;
  void setConfigBoolValue(const std::string& key, bool on) override { setConfigValue(key, on); }
};

}  // namespace mj
