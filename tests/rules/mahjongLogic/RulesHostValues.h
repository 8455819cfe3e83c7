/*
 * Lets a test play the host of the rules engine by binding a settable record that answers the
 * engine's getters. The fixture keeps a handle to the very record it binds, so a setter called
 * after construction changes what those getters return from then on. Numbers and ids that a test
 * leaves unset read as 0, and the path as empty.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "rules/mahjongLogic/MjHostValues.h"

namespace mj::testing {

// Host values a test sets, bound for the life of the test; unbinds on destruction.
class RulesHostValues {
 public:
  RulesHostValues() : values_(std::make_shared<Values>()) { MjHostValues::bind(values_); }
  // Binds null and does not restore an earlier record, so an outer object of this class would be
  // left unbound once an inner one ends.
  ~RulesHostValues() { MjHostValues::bind(nullptr); }
  RulesHostValues(const RulesHostValues&) = delete;
  RulesHostValues& operator=(const RulesHostValues&) = delete;

  void setUserDataSavePath(std::string path) { values_->userDataSavePath = std::move(path); }
  void setTestWinPoint(int id) { values_->testWinPoint = id; }
  void setTestSiChuanWinPoint(int id) { values_->testSiChuanWinPoint = id; }
  void setDeveloperNumber(const std::string& key, double value) { values_->developerNumbers[key] = value; }

 private:
  struct Values : MjHostValues {
    std::string getUserDataSavePath() const override { return userDataSavePath; }
    int getTestWinPoint() const override { return testWinPoint; }
    int getTestSiChuanWinPoint() const override { return testSiChuanWinPoint; }
    double getDeveloperNumber(const std::string& key) const override {
      auto it = developerNumbers.find(key);
      return it == developerNumbers.end() ? 0 : it->second;
    }
    std::map<std::string, double> developerNumbers;
    std::string userDataSavePath;
    int testWinPoint = 0;
    int testSiChuanWinPoint = 0;
  };
  std::shared_ptr<Values> values_;
};

}  // namespace mj::testing
