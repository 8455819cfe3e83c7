#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One content tab inside a variant of the rules dialog (introduction, rules, special rules,
// patterns).
class RuleContentTabData {
 public:
  // The special-rules tab, shown only for variants with an illustrated guide.
  static constexpr int kSpecialRulesTid = 3;

  static RuleContentTabData fromTable(const pf::Table& row);

  int getTId() const { return tid_; }
  void setTId(int tid) { tid_ = tid; }
  int getSeq() const { return seq_; }
  void setSeq(int seq) { seq_ = seq; }
  const std::optional<std::string>& getName() const { return name_; }
  void setName(std::optional<std::string> name) { name_ = std::move(name); }

 private:
  int tid_ = 0;
  int seq_ = 0;
  std::optional<std::string> name_;
};

}  // namespace mj
