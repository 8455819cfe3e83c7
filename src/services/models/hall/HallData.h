/*
 * Holds the values of one hall row as a plain record that is filled by fromTable and then read
 * through getters. Setters change only this object and check nothing.
 */
#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One hall: a rule variant offered in one game mode. Absent columns keep their defaults.
class HallData {
 public:
  // Returns a hall by value, independent of the row it was read from.
  static HallData fromTable(const pf::Table& row);
  pf::Table toTable() const;

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  // Text getters return references into the record, valid only while it lives; copy the text to
  // keep it longer.
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  int getModeType() const { return modeType_; }
  void setModeType(int mode) { modeType_ = mode; }
  bool getIsSingle() const { return isSingle_; }
  void setIsSingle(bool single) { isSingle_ = single; }
  int getPriority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }
  bool getIsShow() const { return isShow_; }
  void setIsShow(bool show) { isShow_ = show; }
  const std::string& getDetail() const { return detail_; }
  void setDetail(const std::string& detail) { detail_ = detail; }
  int getGameRuleTabId() const { return gameRuleTabId_; }
  void setGameRuleTabId(int tab) { gameRuleTabId_ = tab; }
  // btnBg has no setter, nor do the particle, hall, title and icon images or the hue; they get
  // their values through fromTable.
  const std::string& getBtnBg() const { return btnBg_; }
  const std::string& getParticleFile() const { return particleFile_; }
  const std::string& getHallImg() const { return hallImg_; }
  const std::string& getHallNameImg() const { return hallNameImg_; }
  void setHallNameImg(const std::string& image) { hallNameImg_ = image; }
  const std::string& getTitleImage() const { return titleImage_; }
  const std::string& getTitleBg() const { return titleBg_; }
  const std::string& getIcon() const { return icon_; }
  double getHue() const { return hue_; }

 private:
  // These defaults repeat the fallbacks in fromTable, so a change to one belongs in both.
  int id_ = 0;
  std::string name_;
  int modeType_ = 0;
  bool isSingle_ = false;
  int priority_ = 0;
  bool isShow_ = false;
  std::string detail_;
  int gameRuleTabId_ = 0;
  std::string btnBg_;
  std::string particleFile_;
  std::string hallImg_;
  std::string hallNameImg_;
  std::string titleImage_;
  std::string titleBg_;
  std::string icon_;
  double hue_ = 0;
};

}  // namespace mj
