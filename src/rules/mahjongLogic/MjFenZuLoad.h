#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

class MjFenZuTable;

// The frame-sliced load of the decomposition table text: 120 frames of waiting so that start-up
// stays smooth, one frame to take the text, then 100 lines per frame; the table is installed in
// one step at the end, so lookups between steps never see half a table.
class MjFenZuLoad : public MjStepTask {
 public:
  static constexpr int kWaitSteps = 120;
  static constexpr std::size_t kLinesPerStep = 100;

  // kReuseInstalled: the table of this text is installed already; the load keeps the same steps
  // over the text but builds nothing and installs nothing.
  enum class Mode { kBuild, kReuseInstalled };

  explicit MjFenZuLoad(std::string_view text, Mode mode = Mode::kBuild);
  ~MjFenZuLoad() override;

  Result step() override;
  const std::string& getError() const { return error_; }

  // Builds a whole table from the text at once; nullptr, with the reason in error, when the text
  // is not a complete table.
  static std::unique_ptr<MjFenZuTable> buildTable(std::string_view text, std::string& error);

 private:
  // Adds the next line of the text; false when the line is refused.
  bool addNextLine();

  std::string_view source_;
  Mode mode_;
  std::string_view text_;
  std::size_t position_ = 0;
  int lineNumber_ = 0;
  int steps_ = 0;
  std::unique_ptr<MjFenZuTable> table_;
  std::string error_;
};

}  // namespace mj
