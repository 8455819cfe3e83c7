#pragma once
#include <memory>
#include <string>

#include "platform/base/Table.h"
#include "platform/ui/Text.h"
#include "table/seat/SeatData.h"
#include "devtools/TestLayerBase.h"

namespace mj {

class TestAiConfigLayer;
using TestAiConfigLayerPtr = std::shared_ptr<TestAiConfigLayer>;

// The AI status viewer: a read-only dump of the luck control (times, counters, K and its terms, the
// deal-id weights, the parameters last generated) and of every seat's reserved deal tiles in the
// current round, read once when it opens.
class TestAiConfigLayer : public TestLayerBase {
 public:
  static constexpr float kFontSize = 20;
  static constexpr float kTextMargin = 80;

  static TestAiConfigLayerPtr create() { return make<TestAiConfigLayer>(); }

  // The per-day value of the key.
  static pf::Table getTodayValue(const std::string& key, const pf::Table& defaultValue);
  // The 23 lines of the luck control's state.
  static std::string statusText();
  // One line a seat: its uid and its reserved tiles, or "不发牌"; empty without a round.
  static std::string seatText(const SeatData* round);
  // Each "%s" of the pattern in turn replaced by the next value's text.
  static std::string fill(const std::string& pattern, const std::vector<pf::Table>& values);

  const pf::TextPtr& getStatusLabel() const { return statusLabel_; }
  const pf::TextPtr& getSeatLabel() const { return seatLabel_; }

 protected:
  void buildContent() override;

 private:
  pf::TextPtr statusLabel_;
  pf::TextPtr seatLabel_;
};

}  // namespace mj
