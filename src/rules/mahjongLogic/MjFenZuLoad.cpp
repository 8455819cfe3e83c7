/*
 * Feeds the table text line by line into a new table, either sliced over step() calls or in one go
 * through buildTable(). Both ways share addNextLine(), which moves one cursor through the text,
 * and both release the table only after checkComplete() has passed.
 */
#include "rules/mahjongLogic/MjFenZuLoad.h"

#include <cstdio>

#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjFenZuTable.h"

namespace mj {

// Only a view is kept, so the characters must outlive the load.
MjFenZuLoad::MjFenZuLoad(std::string_view text, Mode mode) : source_(text), mode_(mode) {}

MjFenZuLoad::~MjFenZuLoad() = default;

bool MjFenZuLoad::addNextLine() {
  std::size_t end = text_.find('\n', position_);
  if (end == std::string_view::npos) end = text_.size();
  const std::string_view line = text_.substr(position_, end - position_);
  // Moves past the end after the last line, which is what ends the callers' loops.
  position_ = end + 1;
  ++lineNumber_;
  // Nothing to add after the final line break, nor when the installed table is reused.
  if (line.empty() || !table_) return true;
  const std::string refused = table_->addLine(line);
  if (!refused.empty()) error_ = "line " + std::to_string(lineNumber_) + ": " + refused;
  return refused.empty();
}

MjStepTask::Result MjFenZuLoad::step() {
  ++steps_;
  if (steps_ == 1) std::puts("MjFenZu:initConfigAysn");
  if (steps_ <= kWaitSteps) return Result::kYield;
  if (steps_ == kWaitSteps + 1) {
    text_ = source_;
    if (mode_ == Mode::kBuild) table_ = std::make_unique<MjFenZuTable>();
    return Result::kYield;
  }
  // Resumes at position_. A text of 2272 lines takes 23 of these steps, so it finishes on step
  // 144.
  for (std::size_t lines = 0; position_ <= text_.size();) {
    if (!addNextLine()) return Result::kFailed;
    if (++lines == kLinesPerStep) return Result::kYield;
  }
  // Must come before the check below, since table_ is null in this mode.
  if (mode_ == Mode::kReuseInstalled) return Result::kFinished;
  error_ = table_->checkComplete();
  if (!error_.empty()) return Result::kFailed;
  MjFenZu::installTable(std::move(table_));
  return Result::kFinished;
}

std::unique_ptr<MjFenZuTable> MjFenZuLoad::buildTable(std::string_view text, std::string& error) {
  MjFenZuLoad load(text);
  load.text_ = text;
  load.table_ = std::make_unique<MjFenZuTable>();
  while (load.position_ <= text.size()) {
    if (!load.addNextLine()) {
      error = load.error_;
      return nullptr;
    }
  }
  error = load.table_->checkComplete();
  if (!error.empty()) return nullptr;
  return std::move(load.table_);
}

}  // namespace mj
