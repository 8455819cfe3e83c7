#pragma once
#include <memory>

#include "platform/base/Table.h"

namespace mj {

class KParamsData;
using KParamsDataPtr = std::shared_ptr<KParamsData>;

// One K row: the AI and draw parameters of one whole value of the luck line. Rows are built from
// the plain table of a spreadsheet row; a field missing from the table stays 0.
class KParamsData {
 public:
  virtual ~KParamsData() = default;

  static KParamsDataPtr create(const pf::Table& table);
  // The row used for a K without a row: every draw random, doubling below 60 points only.
  static KParamsDataPtr neutral();

  int getK() const { return k_; }
  int getAiLevel() const { return aiLevel_; }
  int getBestDrawPro() const;
  int getBestDrawWinPro() const;
  int getBestDrawWeight() const { return bestDrawWeight_; }
  int getGoodDrawWeight() const { return goodDrawWeight_; }
  int getNormalDrawWeight() const { return normalDrawWeight_; }
  int getBadDrawWeight() const { return badDrawWeight_; }
  int getRandomDrawWeight() const { return randomDrawWeight_; }
  int getNotBeChowWin() const { return notBeChowWin_; }
  int getDoublePro() const { return doublePro_; }
  int getMinPointWin() const { return minPointWin_; }
  int getMaxPointDouble() const { return maxPointDouble_; }

  void setK(int v) { k_ = v; }
  void setAILevel(int v) { aiLevel_ = v; }
  void setBestDrawPro(int v) { bestDrawPro_ = v; }
  void setBestDrawWinPro(int v) { bestDrawWinPro_ = v; }
  void setBestDrawWeight(int v) { bestDrawWeight_ = v; }
  void setGoodDrawWeight(int v) { goodDrawWeight_ = v; }
  void setNormalDrawWeight(int v) { normalDrawWeight_ = v; }
  void setBadDrawWeight(int v) { badDrawWeight_ = v; }
  void setRandomDrawWeight(int v) { randomDrawWeight_ = v; }
  void setNotBeChowWin(int v) { notBeChowWin_ = v; }
  void setDoublePro(int v) { doublePro_ = v; }
  void setMinPointWin(int v) { minPointWin_ = v; }
  void setMaxPointDouble(int v) { maxPointDouble_ = v; }

  // A new row of the same class built from this row's table form.
  virtual KParamsDataPtr clone() const;
  virtual pf::Table toTable() const;
  // Draw level 1 best, 2 good, 3 normal, 4 bad, 5 random, drawn by the five weights.
  int getDrawLevel() const;
  // Whether a seat whose win would score `points` doubles instead of winning.
  virtual bool getDoubleRandom(double points) const;

 protected:
  KParamsData() = default;
  virtual void readTable(const pf::Table& table);

 private:
  int k_ = 0;
  int aiLevel_ = 0;
  int bestDrawPro_ = 0;
  int bestDrawWinPro_ = 0;
  int bestDrawWeight_ = 0;
  int goodDrawWeight_ = 0;
  int normalDrawWeight_ = 0;
  int badDrawWeight_ = 0;
  int randomDrawWeight_ = 0;
  int notBeChowWin_ = 0;
  int doublePro_ = 0;
  int minPointWin_ = 0;
  int maxPointDouble_ = 0;
};

}  // namespace mj
