/*
 * Holds the Sichuan patterns as data: id, name, points, description and, for a few, the quads
 * already paid for in the points. The table is built on the first call of getRows, and later calls
 * return the same rows by reference.
 */
#include "rules/mjSiChuan/MjSCPointConfig.h"

namespace mj {

namespace {

// Fills the fields by name, because most of them are inherited from PointRow and only gen is added
// by the derived row.
SCPointRow row(int id, const char* name, int point, std::optional<int> gen, const char* desc) {
  SCPointRow made;
  made.id = id;
  made.name = name;
  made.point = point;
  made.desc = desc;
  made.gen = gen;
  return made;
}

}  // namespace

// Rows 1003 and 1005 include one quad and row 1004 includes four; std::nullopt marks a row that
// states none. The static local keeps returned references valid between calls.
const std::vector<SCPointRow>& MjSCPointConfig::getRows() {
  static const std::vector<SCPointRow> rows = {
      row(1001, "天胡", 6, std::nullopt, "打牌的过程中，庄家在第一次摸完牌后，就胡牌，叫天胡。"),
      row(1002, "地胡", 6, std::nullopt, "在打牌过程中，非庄家在第一次摸完牌后就可以下叫，第一轮摸牌后就胡牌，叫地胡。"),
      row(1003, "清龙七对", 6, 1, "玩家手牌是清一色的龙七对，叫清龙七对。算番时减1根。"),
      row(1004, "十八罗汉", 6, 4, "在金钩钩里，若有四个杠，此时所有的牌有18张，所以称为十八罗汉。不计根。"),
      row(1005, "龙七对", 5, 1, "玩家手牌为暗七对牌型，没有碰过或者杠过，并且有四张牌是一样的，叫龙七对。算番时减1根。"),
      row(1006, "清七对", 5, std::nullopt, "玩家手上的牌是清一色的七对。"),
      row(1007, "清幺九", 5, std::nullopt, "清一色的带幺九。"),
      row(1008, "将金钩钩", 5, std::nullopt, "指金钩钩里手牌、碰牌和杠牌的牌必须是二、五、八。"),
      row(1009, "清金钩钩", 5, std::nullopt, "指金钩钩下叫时，胡牌时的牌型都为同一花色。"),
      row(1010, "清对", 4, std::nullopt, "玩家手上的牌是清一色的对对胡。"),
      row(1011, "将对", 4, std::nullopt, "玩家手上的牌是带二、五、八的对对胡。如"),
      row(1012, "清一色", 3, std::nullopt, "玩家胡牌的手牌全部都是一门花色。"),
      row(1013, "带幺九", 3, std::nullopt, "玩家手牌中，全部是用1的连牌或者9的连牌组成的牌。"),
      row(1014, "七对", 3, std::nullopt, "玩家的手牌全部是两张一对的，没有碰过和杠过。"),
      row(1015, "金钩钩", 3, std::nullopt, "玩家胡牌时，其他牌都被用作碰牌、杠牌；手牌中只剩下唯一的一张牌，不计对对胡。"),
      row(1016, "对对胡", 2, std::nullopt, "玩家手牌除了一对对牌以外，剩下的都是三张一坎的，一共四坎。"),
      row(1017, "平胡", 1, std::nullopt, "四坎牌加一对将。"),
      row(1101, "自摸", 1, std::nullopt, "摸牌后胡牌。"),
      row(1102, "杠上花", 2, std::nullopt, "杠后自摸胡牌（杠了之后补牌而胡）。不计自摸"),
      row(1103, "杠上炮", 1, std::nullopt, "玩家杠了后补牌，打出，然后给其他玩家胡了。"),
      row(1104, "抢杠胡", 1, std::nullopt, "玩家面下杠时，他家可以抢杠而胡，且刮风下雨无效。"),
      row(1105, "根", 1, std::nullopt, "牌型中，有四张相同的牌。可以计算多根。"),
  };
  return rows;
}

}  // namespace mj
