#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Opens the equipment-expiry reminder and the expired notice with seven sample entries of one
// item, more than fit across the dialog. The dialogs keep the controller as their target, so their
// buttons lead on as in play.
class TestItemTimeOver : public TestLayerBase {
 public:
  static constexpr const char* kShowTitle = "物品日期提示弹框";
  static constexpr const char* kOverTitle = "物品日期过期弹框";
  static constexpr int kSampleItem = 3003;
  static constexpr int kSampleEntries = 7;
  static constexpr int kAlertZ = 100;

  static std::shared_ptr<TestItemTimeOver> create();

  // The reminder (one day left on each entry) or the expired notice (none left).
  AlertLayerBasePtr showTimeAlert(bool expired);

 protected:
  void buildContent() override;
};

}  // namespace mj
