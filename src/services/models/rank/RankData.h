#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"

namespace mj {

// One leaderboard tab: its place among the tabs (seq, then id), the two lines of its button, the
// texts its content shows and the names of the two views the window makes for it.
class RankData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }

  // The identity the window and its tab menu select the tab by.
  virtual int getTId() const { return id_; }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getSeq() const { return seq_; }
  void setSeq(int seq) { seq_ = seq; }
  const std::string& getTitle() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& getSubTitle() const { return subTitle_; }
  void setSubTitle(std::string subTitle) { subTitle_ = std::move(subTitle); }
  const std::string& getDesc() const { return desc_; }
  void setDesc(std::string desc) { desc_ = std::move(desc); }
  const std::string& getRule() const { return rule_; }
  void setRule(std::string rule) { rule_ = std::move(rule); }
  const std::string& getUiTabCellName() const { return uiTabCellName_; }
  void setUiTabCellName(std::string name) { uiTabCellName_ = std::move(name); }
  const std::string& getUiContentNodeName() const { return uiContentNodeName_; }
  void setUiContentNodeName(std::string name) { uiContentNodeName_ = std::move(name); }

 protected:
  int id_ = 0;
  int seq_ = 0;
  std::string title_;
  std::string subTitle_;
  std::string desc_;
  std::string rule_;
  std::string uiTabCellName_;
  std::string uiContentNodeName_;
};

using RankDataPtr = std::shared_ptr<RankData>;

}  // namespace mj
