#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One variant tab of the rules dialog; its id is the variant's game type.
class RuleTabData {
 public:
  static RuleTabData fromTable(const pf::Table& row);

  int getTId() const { return tid_; }
  void setTId(int tid) { tid_ = tid; }
  int getSeq() const { return seq_; }
  void setSeq(int seq) { seq_ = seq; }
  const std::optional<std::string>& getName() const { return name_; }
  void setName(std::optional<std::string> name) { name_ = std::move(name); }
  // The content tab to open first.
  std::optional<int> getSubTid() const { return subTid_; }
  void setSubTid(std::optional<int> subTid) { subTid_ = subTid; }
  // The variant's rules text file.
  const std::optional<std::string>& getConfig() const { return config_; }
  void setConfig(std::optional<std::string> config) { config_ = std::move(config); }

 private:
  int tid_ = 0;
  int seq_ = 0;
  std::optional<std::string> name_;
  std::optional<int> subTid_;
  std::optional<std::string> config_;
};

}  // namespace mj
