/*
 * Turns typed tile ids into a text report of how a hand scores or which tiles it waits for.
 * Scoring parses the meld boxes, then the hand, and lets the rule family choose the analyser; each
 * grouping the analyser finds becomes a record that the family's scorer prices. Waiting tiles come
 * straight from the analyser and take no melds into account. An outcome carries either a report or
 * a toast, with the other left empty, and a hand that yields nothing still gets the no-win text.
 */
#include "devtools/TestPointReport.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/PointDataBase.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjCalculate.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjHandData.h"
#include "rules/mjGuoBiao/GuoBiaoMjCalculate.h"
#include "rules/mjGuoBiao/GuoBiaoMjData.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"
#include "rules/mjSiChuan/SiChuanMjCalculate.h"
#include "rules/mjSiChuan/SiChuanMjData.h"
#include "rules/mjSiChuan/SiChuanMjHandData.h"
#include "services/utils/Log.h"

namespace mj {

namespace {

const std::string kRule(30, '-');

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A piece that is not a number reads as 0.
double numberOf(const std::string& piece) {
  // strtod skips leading blanks but stops at trailing ones, so the piece is trimmed before the
  // check that all of it was consumed. "12a" therefore gives 0, while "1e1" is a valid 10.
  const std::string text = trim(piece);
  if (text.empty()) return 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(value) ? value : 0;
}

// The pattern lines of a scored record, then its total.
std::string patternLines(const MjCalculate& scorer, const MjData& record) {
  const std::optional<PointDataList> points = scorer.calulate(&record);
  std::string text;
  if (points) {
    for (const auto& point : *points) {
      const std::string line = point->tostring();
      printInfo("%s", line.c_str());
      text += line + "\n";
    }
  }
  // A record the scorer gives no points for still gets its total line, with 0.
  const int total = points ? scorer.calulateAllPoint(&*points) : 0;
  return text + "总计：" + std::to_string(total) + "番\n\n";
}

template <class Record, class Scorer>
std::string groupBlocks(const std::vector<PairDataArr>& groups, const PairDataArr& melds, const CardDataArr& hand) {
  std::string text;
  int index = 0;
  for (const PairDataArr& group : groups) {
    text += "====第" + std::to_string(++index) + "种分组====\n";
    // The last tile of the hand goes in as the record's first argument, so the order in which ids
    // are typed matters. The hand must not be empty here, which report checks beforehand.
    auto record = MjData::createForTest<Record>(hand.back(), melds, group, hand, false, false, false, nullptr);
    for (const PairDataPtr& pair : record->getAllPairData()) text += "[" + pair->tostring() + "]\n";
    text += kRule + "\n";
    text += patternLines(Scorer(), *record);
  }
  return text;
}

std::string orNoWin(const std::string& text) { return text.empty() ? std::string(TestPointReport::kNoWin) + "\n\n" : text; }

std::string tingText(const std::map<int, CardDataArr>& dict) {
  std::string text;
  // The map is ordered by key, so discards appear by ascending id, each with its winning tiles on
  // the same line.
  for (const auto& [discard, wins] : dict) {
    text += "[" + CardData::create(discard)->getName() + "]";
    for (const CardDataPtr& win : wins) text += win->getName() + ";";
    text += "\n\n";
  }
  return orNoWin(text);
}

}  // namespace

std::vector<int> TestPointReport::numArrWithStr(const std::string& text, int maxId) {
  std::vector<int> ids;
  std::size_t start = 0;
  // The <= lets an empty last piece through, which reads as 0 and is dropped like every value
  // below 1. "1,,x,2.5,3" gives 1 and 3, and an empty text gives no ids. Order and duplicates are
  // kept, and a maxId of 0 or less means no upper limit.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const double value = numberOf(text.substr(start, comma - start));
    // Fractions and ids past the flowers name no tile of the rules engine.
    if (value >= 1 && value == std::floor(value) && (maxId <= 0 || value <= maxId)) ids.push_back(static_cast<int>(value));
    start = comma + 1;
  }
  return ids;
}

PairDataArr TestPointReport::melds(const TestPointInput& input, std::string& toast) {
  PairDataArr melds;
  // An id past the tiles still gets the chow box's toast rather than vanishing.
  for (int id : numArrWithStr(input.chow, 0)) {
    auto chow = id <= kLastTileId ? PairData::createChow(id) : nullptr;
    if (!chow) {
      // The first id that cannot start a chow ends the parsing, and the melds gathered so far are
      // discarded. Callers must look at the toast, because an empty list alone also means that no
      // melds were typed.
      toast = "ID为" + std::to_string(id) + "的牌不能创建吃";
      return {};
    }
    melds.push_back(chow);
  }
  for (int id : numArrWithStr(input.peng)) melds.push_back(PairData::createPeng(id));
  for (int id : numArrWithStr(input.mingGang)) melds.push_back(PairData::createMingGang(id));
  for (int id : numArrWithStr(input.anGang)) melds.push_back(PairData::createAnGang(id));
  return melds;
}

TestPointOutcome TestPointReport::score(TestPointFamily family, const TestPointInput& input) {
  printInfo("chow:%s peng:%s minggang:%s angang:%s hand:%s", input.chow.c_str(), input.peng.c_str(),
            input.mingGang.c_str(), input.anGang.c_str(), input.hand.c_str());
  std::string toast;
  const PairDataArr pairs = melds(input, toast);
  // A bad chow is reported ahead of a missing hand when both apply.
  if (!toast.empty()) return {"", toast};
  const std::vector<int> ids = numArrWithStr(input.hand);
  if (ids.empty()) return {"", kNoHand};
  const CardDataArr hand = CardData::createArr(ids);
  const std::string text = report(family, pairs, hand);
  printInfo("%s", text.c_str());
  return {text, ""};
}

std::string TestPointReport::report(TestPointFamily family, const PairDataArr& melds, const CardDataArr& hand) {
  // The reports below use the hand's last tile, so an empty hand must stop here.
  if (hand.empty()) return orNoWin("");
  switch (family) {
    case TestPointFamily::kGuoBiao: return guoBiaoReport(melds, hand);
    case TestPointFamily::kSiChuan: return siChuanReport(melds, hand, kTongType);
    case TestPointFamily::kSiChuanNoLack: return siChuanReport(melds, hand, 0);
    case TestPointFamily::kGuiYang: return guiYangReport(melds, hand);
  }
  return orNoWin("");
}

std::string TestPointReport::guoBiaoReport(const PairDataArr& melds, const CardDataArr& hand) {
  auto analysis = MjHandDataEx::create<GuoBiaoMjHandData>(hand);
  // Each test runs only if the earlier ones failed, so at most one of the three flags is true and
  // thirteen orphans takes precedence.
  const bool orphans = analysis->getIsThirteenOrphans();
  const bool lesser = !orphans && analysis->getIsLesserHonorsAndKnittedCard();
  const bool greater = !orphans && !lesser && analysis->getIsGreaterHonorsAndKnittedCard();
  if (orphans || lesser || greater) {
    // The special shapes are scored on the concealed tiles alone.
    auto record = MjData::createForTest<GuoBiaoMjData>(hand.back(), {}, {}, hand, orphans, greater, lesser, nullptr);
    // There is one record and no grouping here, so the block has its own title instead of a group
    // number.
    return std::string(kSpecialTitle) + "\n" + kRule + "\n" + patternLines(GuoBiaoMjCalculate(), *record);
  }
  return orNoWin(groupBlocks<GuoBiaoMjData, GuoBiaoMjCalculate>(analysis->getAllGroup(), melds, hand));
}

std::string TestPointReport::siChuanReport(const PairDataArr& melds, const CardDataArr& hand, int lack) {
  // The two Sichuan families share this path and differ only in the lack value: kTongType or 0.
  // The same choice is made again in ting and has to match.
  auto analysis = SiChuanMjHandData::createWithLack(hand, lack);
  return orNoWin(groupBlocks<SiChuanMjData, SiChuanMjCalculate>(analysis->getAllGroup(), melds, hand));
}

std::string TestPointReport::guiYangReport(const PairDataArr& melds, const CardDataArr& hand) {
  auto analysis = MjHandDataEx::create<GuiYangZhuoJiMjHandData>(hand);
  return orNoWin(groupBlocks<GuiYangZhuoJiMjData, GuiYangZhuoJiMjCalculate>(analysis->getAllGroup(), melds, hand));
}

TestPointOutcome TestPointReport::ting(TestPointFamily family, const std::string& handText) {
  const std::vector<int> ids = numArrWithStr(handText);
  if (ids.empty()) return {"", kNoHand};
  const CardDataArr hand = CardData::createArr(ids);
  MjHandDataExPtr analysis;
  // Only the analyser is needed, since nothing is scored. Both Sichuan families fall to the last
  // branch.
  if (family == TestPointFamily::kGuoBiao) analysis = MjHandDataEx::create<GuoBiaoMjHandData>(hand);
  else if (family == TestPointFamily::kGuiYang) analysis = MjHandDataEx::create<GuiYangZhuoJiMjHandData>(hand);
  else analysis = SiChuanMjHandData::createWithLack(hand, family == TestPointFamily::kSiChuan ? kTongType : 0);
  const std::string text = tingText(analysis->getTingDict());
  printInfo("%s", text.c_str());
  return {text, ""};
}

std::string TestPointReport::legend(int lastId) {
  std::string text;
  for (int id = 1; id <= lastId; ++id) {
    // Ids 1, 10, 19 and so on start a new row of nine, so the text itself begins with a line
    // break. The separator goes before every other entry, which leaves none at a row's end.
    if (id % 9 == 1) text += "\n";
    else text += "  | ";
    char entry[64];
    std::snprintf(entry, sizeof entry, "%s[%02d]", CardData::create(id)->getName().c_str(), id);
    text += entry;
  }
  return text;
}

}  // namespace mj
