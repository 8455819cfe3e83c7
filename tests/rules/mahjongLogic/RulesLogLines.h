#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjRulesLog.h"

namespace mj::testing {

// Binds a log that keeps the rules engine's lines for the life of one test, as "INFO] text" like
// the lines of the application log; faults are kept as "ERROR] message". Unbinds on destruction.
class RulesLogLines {
 public:
  RulesLogLines() : log_(std::make_shared<Recorder>()) { MjRulesLog::bind(log_); }
  ~RulesLogLines() { MjRulesLog::bind(nullptr); }
  RulesLogLines(const RulesLogLines&) = delete;
  RulesLogLines& operator=(const RulesLogLines&) = delete;

  const std::vector<std::string>& lines() const { return log_->lines; }

 private:
  struct Recorder : MjRulesLog {
    bool isInfoOn() const override { return true; }
    void info(const std::string& text) override { lines.push_back("INFO] " + text); }
    void dump(const pf::Table& value, const std::string& description,
              const pf::SourceLocation&) override {
      lines.push_back("DUMP] " + description + " " + value.dump());
    }
    void reportError(const std::string& message) override { lines.push_back("ERROR] " + message); }
    std::vector<std::string> lines;
  };
  std::shared_ptr<Recorder> log_;
};

}  // namespace mj::testing
