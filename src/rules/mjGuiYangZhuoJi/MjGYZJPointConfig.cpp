/*
 * Builds the point table once, on first use: 28 single rows written out by hand, then 56
 * combined-win rows made from seven manners of winning and eight hand patterns. The ids of the
 * combined rows must agree with the arithmetic of getWinPointId, which computes the id to look up.
 */
#include "rules/mjGuiYangZhuoJi/MjGYZJPointConfig.h"

#include <array>
#include <string>

namespace mj {

namespace {

PointRow row(int id, const char* name, int point, const char* desc = "") {
  PointRow made;
  made.id = id;
  made.name = name;
  made.point = point;
  made.desc = desc;
  return made;
}

// The hand patterns in the order of the last digit of a combined id.
constexpr std::array<const char*, 8> kHandNames = {"平胡", "清一色", "大对子", "清大对",
                                                   "七对", "清七对", "龙七对", "青龙背"};

// One manner of winning: its eight rows have consecutive ids from firstId, and points follows the
// order of kHandNames.
struct Family {
  int firstId;
  const char* prefix;
  std::array<int, 8> points;  // the table's own values: no formula gives them
};

// A combined row can differ from the sum of the single ones: heavenly ready, self-draw and the
// plain win add up to 13 + 0 + 3 = 16, while row 2120 holds 17.
constexpr std::array<Family, 7> kFamilies = {{
    {2100, "天听", {16, 26, 21, 34, 26, 39, 39, 52}},
    {2120, "天听自摸", {17, 28, 23, 36, 28, 41, 41, 54}},
    {2130, "天听抢杠", {51, 54, 69, 108, 54, 123, 123, 162}},
    {2140, "天听热炮", {17, 28, 23, 36, 23, 41, 41, 55}},
    {2200, "自摸", {3, 14, 9, 22, 14, 27, 27, 40}},
    {2300, "抢杠", {12, 42, 27, 66, 42, 81, 81, 120}},
    {2400, "热炮", {4, 15, 10, 23, 15, 28, 28, 41}},
}};

std::vector<PointRow> buildRows() {
  std::vector<PointRow> rows = {
      row(2001, "天听", 13, "庄家在发完牌就和牌。如果庄家在发完牌后有暗杠，那么不算天和"),
      row(2002, "自摸", 0),
      row(2003, "抢杠", 0),
      row(2004, "热炮", 0),
      row(2005, "平胡", 3, "没有豆的情况下胡牌，称为“平胡”"),
      row(2006, "清一色", 13, "和牌时，牌型由一种花色的序数牌组成"),
      row(2007, "大对子", 8, "玩家手牌除了一对对牌以外，剩下的都是三张一坎的，一共四坎"),
      row(2008, "清大对", 21, "玩家手上的牌是清一色的大对子"),
      row(2009, "七对", 13, "由7个对子组成和牌"),
      row(2010, "清七对", 26, "玩家手上的牌是清一色的七对"),
      row(2011, "龙七对", 26, "玩家手牌为暗七对牌型，没有碰过或者杠过，并且有四张牌是一样的，叫龙七对"),
      row(2012, "青龙背", 39, "成牌时由5个对子和4个相同的牌组成，且所有牌都由条、筒、万中的一种牌型组成"),
      row(2013, "冲锋鸡", 3, "第一张打出来的幺鸡称为“冲锋鸡”"),
      row(2014, "幺鸡", 1),
      row(2015, "翻牌鸡", 1,
          "有玩家胡牌且还有未摸牌的情况下，翻开第1张未摸的牌，根据这张牌的数值，顺位+1的那张牌即为“鸡”"),
      row(2016, "金鸡", 2),
      row(2017, "冲金鸡", 6),
      row(2018, "责任冲锋鸡", 3),
      row(2019, "责任鸡", 1),
      row(2020, "责任金鸡", 2),
      row(2021, "责任冲金鸡", 6),
      row(2022, "闷豆", 3, "自己摸到4张相同牌并杠出，称为“闷豆”"),
      row(2023, "转弯豆", 3, "碰牌后，再摸到最后一张相同的牌杠出，称为“转弯豆”。"),
      row(2024, "点豆", 3, "手中有3张相同的牌，其他玩家又打了一张相同的牌出来成杠，称为“点豆”。"),
      row(2025, "闷豆（责任鸡）", 3),
      row(2026, "转弯豆（责任鸡）", 3),
      row(2027, "点豆（责任鸡）", 3),
      row(2028, "查叫嘴", 0),
  };
  for (const Family& family : kFamilies) {
    for (std::size_t i = 0; i < kHandNames.size(); ++i) {
      const std::string name = std::string(family.prefix) + kHandNames[i];
      // The index is the hand pattern's id less 2005, so 2012 under the family of 2120 becomes
      // 2120 + 7 = 2127, with 54 points.
      rows.push_back(row(family.firstId + static_cast<int>(i), name.c_str(), family.points[i]));
    }
  }
  return rows;
}

}  // namespace

const std::vector<PointRow>& MjGYZJPointConfig::getRows() {
  static const std::vector<PointRow> rows = buildRows();
  return rows;
}

}  // namespace mj
