/*
 * Turns a pattern id into a factory that makes the matching pattern object, in two steps: id to
 * class name, then class name to factory. Both steps read constant tables that are built on first
 * use and stay unchanged afterwards, so lookups share no other state and need no setup call.
 * Lookup by id runs the two steps once for the whole id range and keeps the results in an array,
 * so later calls only index it. An unknown id or name is not an error here: it comes out as a null
 * factory, which the caller has to test before calling it. The two tables are linked only by the
 * spelling of the class names, so a new pattern needs its include, a row in each table and the
 * same name in both.
 */
#include "rules/mjGuoBiao/reference/GuoBiaoPointClassConfig.h"

#include <array>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/point/SpecialSevenPairs.h"
#include "rules/mjGuoBiao/reference/point/BigFourWinds.h"
#include "rules/mjGuoBiao/reference/point/BigThreeDragons.h"
#include "rules/mjGuoBiao/reference/point/AllGreen.h"
#include "rules/mjGuoBiao/reference/point/NineGate.h"
#include "rules/mjGuoBiao/reference/point/FourGangs.h"
#include "rules/mjGuoBiao/reference/point/SevenShiftedPairs.h"
#include "rules/mjGuoBiao/reference/point/ThirteenOrphans.h"
#include "rules/mjGuoBiao/reference/point/TianHu.h"
#include "rules/mjGuoBiao/reference/point/DiHu.h"
#include "rules/mjGuoBiao/reference/point/RenHu.h"
#include "rules/mjGuoBiao/reference/point/AllTerminals.h"
#include "rules/mjGuoBiao/reference/point/LittleFourWinds.h"
#include "rules/mjGuoBiao/reference/point/LittleThreeDragons.h"
#include "rules/mjGuoBiao/reference/point/AllHonors.h"
#include "rules/mjGuoBiao/reference/point/FourAnKe.h"
#include "rules/mjGuoBiao/reference/point/PureTerminalChows.h"
#include "rules/mjGuoBiao/reference/point/QuadrupleChow.h"
#include "rules/mjGuoBiao/reference/point/FourPureShiftedKes.h"
#include "rules/mjGuoBiao/reference/point/ThreeDragonsSevenPairs.h"
#include "rules/mjGuoBiao/reference/point/FourWindsSevenPairs.h"
#include "rules/mjGuoBiao/reference/point/FourPureShiftedChows.h"
#include "rules/mjGuoBiao/reference/point/ThreeGangs.h"
#include "rules/mjGuoBiao/reference/point/AllTerminalAndHonors.h"
#include "rules/mjGuoBiao/reference/point/TianTing.h"
#include "rules/mjGuoBiao/reference/point/FourHonorsKes.h"
#include "rules/mjGuoBiao/reference/point/ThreeWinds.h"
#include "rules/mjGuoBiao/reference/point/PureTripleChow.h"
#include "rules/mjGuoBiao/reference/point/SevenPairs.h"
#include "rules/mjGuoBiao/reference/point/GreaterHonorsAndKnittedCard.h"
#include "rules/mjGuoBiao/reference/point/AllEvenKes.h"
#include "rules/mjGuoBiao/reference/point/FullFlush.h"
#include "rules/mjGuoBiao/reference/point/PureShiftedKes.h"
#include "rules/mjGuoBiao/reference/point/UpperCards.h"
#include "rules/mjGuoBiao/reference/point/MiddleCards.h"
#include "rules/mjGuoBiao/reference/point/LowerCards.h"
#include "rules/mjGuoBiao/reference/point/PureStraight.h"
#include "rules/mjGuoBiao/reference/point/ThreeSuitedTerminalChows.h"
#include "rules/mjGuoBiao/reference/point/PureShiftedChows.h"
#include "rules/mjGuoBiao/reference/point/AllFives.h"
#include "rules/mjGuoBiao/reference/point/TripleKe.h"
#include "rules/mjGuoBiao/reference/point/ThreeAnKes.h"
#include "rules/mjGuoBiao/reference/point/LesserHonorsAndKnittedCard.h"
#include "rules/mjGuoBiao/reference/point/KnittedStraight.h"
#include "rules/mjGuoBiao/reference/point/UpperFour.h"
#include "rules/mjGuoBiao/reference/point/LowerFour.h"
#include "rules/mjGuoBiao/reference/point/MixedStraight.h"
#include "rules/mjGuoBiao/reference/point/ReversibleCards.h"
#include "rules/mjGuoBiao/reference/point/MixedTripleChow.h"
#include "rules/mjGuoBiao/reference/point/MixedShiftedKes.h"
#include "rules/mjGuoBiao/reference/point/ChickenHand.h"
#include "rules/mjGuoBiao/reference/point/SelfDrawLastCard.h"
#include "rules/mjGuoBiao/reference/point/LastCardClaim.h"
#include "rules/mjGuoBiao/reference/point/OutWithReplacementCard.h"
#include "rules/mjGuoBiao/reference/point/RobbingGangs.h"
#include "rules/mjGuoBiao/reference/point/LittleThreeWinds.h"
#include "rules/mjGuoBiao/reference/point/AllKes.h"
#include "rules/mjGuoBiao/reference/point/HalfFlush.h"
#include "rules/mjGuoBiao/reference/point/MixedShiftedChows.h"
#include "rules/mjGuoBiao/reference/point/AllTypes.h"
#include "rules/mjGuoBiao/reference/point/MeldedHand.h"
#include "rules/mjGuoBiao/reference/point/TwoAnGangs.h"
#include "rules/mjGuoBiao/reference/point/TwoDragonKes.h"
#include "rules/mjGuoBiao/reference/point/OutsideHand.h"
#include "rules/mjGuoBiao/reference/point/FullyConcealed.h"
#include "rules/mjGuoBiao/reference/point/TwoMingGangs.h"
#include "rules/mjGuoBiao/reference/point/LastCard.h"
#include "rules/mjGuoBiao/reference/point/DragonKe.h"
#include "rules/mjGuoBiao/reference/point/PrevalentWind.h"
#include "rules/mjGuoBiao/reference/point/SeatWind.h"
#include "rules/mjGuoBiao/reference/point/ConcealedHand.h"
#include "rules/mjGuoBiao/reference/point/AllChows.h"
#include "rules/mjGuoBiao/reference/point/CardHog.h"
#include "rules/mjGuoBiao/reference/point/DoubleKe.h"
#include "rules/mjGuoBiao/reference/point/TwoAnKes.h"
#include "rules/mjGuoBiao/reference/point/AnGang.h"
#include "rules/mjGuoBiao/reference/point/AllSimples.h"
#include "rules/mjGuoBiao/reference/point/PureDoubleChow.h"
#include "rules/mjGuoBiao/reference/point/MixedDoubleChow.h"
#include "rules/mjGuoBiao/reference/point/ShortStraight.h"
#include "rules/mjGuoBiao/reference/point/TwoTerminalChows.h"
#include "rules/mjGuoBiao/reference/point/KeOfTerminalsOrhHonors.h"
#include "rules/mjGuoBiao/reference/point/MingGang.h"
#include "rules/mjGuoBiao/reference/point/OneVoidedSuit.h"
#include "rules/mjGuoBiao/reference/point/NoHonors.h"
#include "rules/mjGuoBiao/reference/point/EdgeWait.h"
#include "rules/mjGuoBiao/reference/point/ClosedWait.h"
#include "rules/mjGuoBiao/reference/point/SingleWait.h"
#include "rules/mjGuoBiao/reference/point/SelfDraw.h"
#include "rules/mjGuoBiao/reference/point/FlowerCard.h"
#include "rules/mjGuoBiao/reference/point/DidTing.h"
#include "rules/mjGuoBiao/reference/point/Jiang258.h"

namespace mj::reference {

namespace {

// One instance of this template per pattern class gives all factories the same signature, so their
// addresses fit the plain function pointer type Factory. Pattern must be a complete type that can
// be built without arguments and whose pointer converts to a GuoBiaoPointDataBase pointer; that is
// why each pattern header is included above. A class that breaks this fails to compile at its row
// in factories().
template <class Pattern>
std::shared_ptr<GuoBiaoPointDataBase> make() {
  // Each call builds a new object, so two calls never share a pattern. The conversion to the base
  // pointer happens on return, and the control block still destroys the object as a Pattern.
  return std::make_shared<Pattern>();
}

// Stands in for the name of an unknown id. getClassName() returns a reference, so the fallback has
// to be an object that outlives the call; a temporary string would leave the caller with a
// dangling reference.
const std::string kNoClass;

}  // namespace

// Holds the id side of the mapping. Rows are found by key, so their order has no effect, and ids
// without a row are allowed: getClassName() answers those with kNoClass. Ids must be distinct,
// because the map keeps just one row per key and would drop a second one without any message.
const std::unordered_map<int, std::string>& GuoBiaoPointClassConfig::classNames() {
  // Built on the first call, which the language makes safe when several threads arrive together,
  // and kept until the program ends. The last row is keyed by kPointIdCount itself, not by a named
  // id, so Jiang258 moves along if that count changes; a new pattern placed at the end would then
  // claim the same key unless this row is given its own id.
  static const std::unordered_map<int, std::string> names{
      {SPECIAL_SEVEN_PAIRS, "SpecialSevenPairs"},
      {BIG_FOUR_WINDS, "BigFourWinds"},
      {BIG_THREE_DRAGONS, "BigThreeDragons"},
      {ALL_GREEN, "AllGreen"},
      {NINE_GATE, "NineGate"},
      {FOUR_GANGS, "FourGangs"},
      {SEVEN_SHIFTED_PAIRS, "SevenShiftedPairs"},
      {THIRTEEN_ORPHANS, "ThirteenOrphans"},
      {TIAN_HU, "TianHu"},
      {DI_HU, "DiHu"},
      {REN_HU, "RenHu"},
      {ALL_TERMINALS, "AllTerminals"},
      {LITTLE_FOUR_WINDS, "LittleFourWinds"},
      {LITTLE_THREE_DRAGONS, "LittleThreeDragons"},
      {ALL_HONORS, "AllHonors"},
      {FOUR_ANKES, "FourAnKe"},
      {PURE_TERMINAL_CHOWS, "PureTerminalChows"},
      {QUADRUPLE_CHOW, "QuadrupleChow"},
      {FOUR_PURE_SHIFTED_KES, "FourPureShiftedKes"},
      {THREE_DRAGONS_SEVEN_PAIRS, "ThreeDragonsSevenPairs"},
      {FOUR_WINDS_SEVEN_PAIRS, "FourWindsSevenPairs"},
      {FOUR_PURE_SHIFTED_CHOWS, "FourPureShiftedChows"},
      {THREE_GANGS, "ThreeGangs"},
      {ALL_TERMINAL_AND_HONORS, "AllTerminalAndHonors"},
      {TIAN_TING, "TianTing"},
      {FOUR_HONORS_KES, "FourHonorsKes"},
      {THREE_WINDS, "ThreeWinds"},
      {PURE_TRIPLE_CHOW, "PureTripleChow"},
      {SEVEN_PAIRS, "SevenPairs"},
      {GREATER_HONORS_AND_KNITTED_CARD, "GreaterHonorsAndKnittedCard"},
      {ALL_EVEN_KES, "AllEvenKes"},
      {FULL_FLUSH, "FullFlush"},
      {PURE_SHIFTED_KES, "PureShiftedKes"},
      {UPPER_CARDS, "UpperCards"},
      {MIDDLE_CARDS, "MiddleCards"},
      {LOWER_CARDS, "LowerCards"},
      {PURE_STRAIGHT, "PureStraight"},
      {THREE_SUITED_TERMINAL_CHOWS, "ThreeSuitedTerminalChows"},
      {PURE_SHIFTED_CHOWS, "PureShiftedChows"},
      {ALL_FIVES, "AllFives"},
      {TRIPLE_KE, "TripleKe"},
      {THREE_ANKES, "ThreeAnKes"},
      {LESSER_HONORS_AND_KNITTED_CARD, "LesserHonorsAndKnittedCard"},
      {KNITTED_STRAIGHT, "KnittedStraight"},
      {UPPER_FOUR, "UpperFour"},
      {LOWER_FOUR, "LowerFour"},
      {MIXED_STRAIGHT, "MixedStraight"},
      {REVERSIBLE_CARDS, "ReversibleCards"},
      {MIXED_TRIPLE_CHOW, "MixedTripleChow"},
      {MIXED_SHIFTED_KES, "MixedShiftedKes"},
      {CHICKEN_HAND, "ChickenHand"},
      {SELF_DRAW_LAST_CARD, "SelfDrawLastCard"},
      {LAST_CARD_CLAIM, "LastCardClaim"},
      {OUT_WITH_REPLACEMENT_CARD, "OutWithReplacementCard"},
      {ROBBING_GANGS, "RobbingGangs"},
      {LITTLE_THREE_WINDS, "LittleThreeWinds"},
      {ALL_KES, "AllKes"},
      {HALF_FLUSH, "HalfFlush"},
      {MIXED_SHIFTED_CHOWS, "MixedShiftedChows"},
      {ALL_TYPES, "AllTypes"},
      {MELDED_HAND, "MeldedHand"},
      {TWO_ANGANGS, "TwoAnGangs"},
      {TWO_DRAGON_KES, "TwoDragonKes"},
      {OUTSIDE_HAND, "OutsideHand"},
      {FULLY_CONCEALED, "FullyConcealed"},
      {TWO_MINGGANGS, "TwoMingGangs"},
      {LAST_CARD, "LastCard"},
      {DRAGON_KE, "DragonKe"},
      {PREVALENT_WIND, "PrevalentWind"},
      {SEAT_WIND, "SeatWind"},
      {CONCEALED_HAND, "ConcealedHand"},
      {ALL_CHOWS, "AllChows"},
      {CARD_HOG, "CardHog"},
      {DOUBLE_KE, "DoubleKe"},
      {TWO_ANKES, "TwoAnKes"},
      {ANGANG, "AnGang"},
      {ALL_SIMPLES, "AllSimples"},
      {PURE_DOUBLE_CHOW, "PureDoubleChow"},
      {MIXED_DOUBLE_CHOW, "MixedDoubleChow"},
      {SHORT_STRAIGHT, "ShortStraight"},
      {TWO_TERMINAL_CHOWS, "TwoTerminalChows"},
      {KE_OF_TERMINALS_OR_HONORS, "KeOfTerminalsOrhHonors"},
      {MINGGANG, "MingGang"},
      {ONE_VOIDED_SUIT, "OneVoidedSuit"},
      {NO_HONORS, "NoHonors"},
      {EDGE_WAIT, "EdgeWait"},
      {CLOSED_WAIT, "ClosedWait"},
      {SINGLE_WAIT, "SingleWait"},
      {SELF_DRAW, "SelfDraw"},
      {FLOWER_CARD, "FlowerCard"},
      {DID_TING, "DidTing"},
      {kPointIdCount, "Jiang258"},
  };
  // Hands out a reference to the one static map, so iterators from separate calls belong to the
  // same container and may be compared, as getClassName() does.
  return names;
}

// Holds the name side of the mapping. The values are addresses of make instances, so building this
// table creates no pattern objects; that happens only when a caller invokes a factory.
const std::unordered_map<std::string, GuoBiaoPointClassConfig::Factory>& GuoBiaoPointClassConfig::factories() {
  // The keys must match the names in classNames() letter for letter, including odd spellings such
  // as KeOfTerminalsOrhHonors. The compiler checks the class in make but not the string beside it,
  // so a mistyped key would show up only at run time, as a null factory for that id.
  static const std::unordered_map<std::string, Factory> table{
      {"SpecialSevenPairs", make<SpecialSevenPairs>},
      {"BigFourWinds", make<BigFourWinds>},
      {"BigThreeDragons", make<BigThreeDragons>},
      {"AllGreen", make<AllGreen>},
      {"NineGate", make<NineGate>},
      {"FourGangs", make<FourGangs>},
      {"SevenShiftedPairs", make<SevenShiftedPairs>},
      {"ThirteenOrphans", make<ThirteenOrphans>},
      {"TianHu", make<TianHu>},
      {"DiHu", make<DiHu>},
      {"RenHu", make<RenHu>},
      {"AllTerminals", make<AllTerminals>},
      {"LittleFourWinds", make<LittleFourWinds>},
      {"LittleThreeDragons", make<LittleThreeDragons>},
      {"AllHonors", make<AllHonors>},
      {"FourAnKe", make<FourAnKe>},
      {"PureTerminalChows", make<PureTerminalChows>},
      {"QuadrupleChow", make<QuadrupleChow>},
      {"FourPureShiftedKes", make<FourPureShiftedKes>},
      {"ThreeDragonsSevenPairs", make<ThreeDragonsSevenPairs>},
      {"FourWindsSevenPairs", make<FourWindsSevenPairs>},
      {"FourPureShiftedChows", make<FourPureShiftedChows>},
      {"ThreeGangs", make<ThreeGangs>},
      {"AllTerminalAndHonors", make<AllTerminalAndHonors>},
      {"TianTing", make<TianTing>},
      {"FourHonorsKes", make<FourHonorsKes>},
      {"ThreeWinds", make<ThreeWinds>},
      {"PureTripleChow", make<PureTripleChow>},
      {"SevenPairs", make<SevenPairs>},
      {"GreaterHonorsAndKnittedCard", make<GreaterHonorsAndKnittedCard>},
      {"AllEvenKes", make<AllEvenKes>},
      {"FullFlush", make<FullFlush>},
      {"PureShiftedKes", make<PureShiftedKes>},
      {"UpperCards", make<UpperCards>},
      {"MiddleCards", make<MiddleCards>},
      {"LowerCards", make<LowerCards>},
      {"PureStraight", make<PureStraight>},
      {"ThreeSuitedTerminalChows", make<ThreeSuitedTerminalChows>},
      {"PureShiftedChows", make<PureShiftedChows>},
      {"AllFives", make<AllFives>},
      {"TripleKe", make<TripleKe>},
      {"ThreeAnKes", make<ThreeAnKes>},
      {"LesserHonorsAndKnittedCard", make<LesserHonorsAndKnittedCard>},
      {"KnittedStraight", make<KnittedStraight>},
      {"UpperFour", make<UpperFour>},
      {"LowerFour", make<LowerFour>},
      {"MixedStraight", make<MixedStraight>},
      {"ReversibleCards", make<ReversibleCards>},
      {"MixedTripleChow", make<MixedTripleChow>},
      {"MixedShiftedKes", make<MixedShiftedKes>},
      {"ChickenHand", make<ChickenHand>},
      {"SelfDrawLastCard", make<SelfDrawLastCard>},
      {"LastCardClaim", make<LastCardClaim>},
      {"OutWithReplacementCard", make<OutWithReplacementCard>},
      {"RobbingGangs", make<RobbingGangs>},
      {"LittleThreeWinds", make<LittleThreeWinds>},
      {"AllKes", make<AllKes>},
      {"HalfFlush", make<HalfFlush>},
      {"MixedShiftedChows", make<MixedShiftedChows>},
      {"AllTypes", make<AllTypes>},
      {"MeldedHand", make<MeldedHand>},
      {"TwoAnGangs", make<TwoAnGangs>},
      {"TwoDragonKes", make<TwoDragonKes>},
      {"OutsideHand", make<OutsideHand>},
      {"FullyConcealed", make<FullyConcealed>},
      {"TwoMingGangs", make<TwoMingGangs>},
      {"LastCard", make<LastCard>},
      {"DragonKe", make<DragonKe>},
      {"PrevalentWind", make<PrevalentWind>},
      {"SeatWind", make<SeatWind>},
      {"ConcealedHand", make<ConcealedHand>},
      {"AllChows", make<AllChows>},
      {"CardHog", make<CardHog>},
      {"DoubleKe", make<DoubleKe>},
      {"TwoAnKes", make<TwoAnKes>},
      {"AnGang", make<AnGang>},
      {"AllSimples", make<AllSimples>},
      {"PureDoubleChow", make<PureDoubleChow>},
      {"MixedDoubleChow", make<MixedDoubleChow>},
      {"ShortStraight", make<ShortStraight>},
      {"TwoTerminalChows", make<TwoTerminalChows>},
      {"KeOfTerminalsOrhHonors", make<KeOfTerminalsOrhHonors>},
      {"MingGang", make<MingGang>},
      {"OneVoidedSuit", make<OneVoidedSuit>},
      {"NoHonors", make<NoHonors>},
      {"EdgeWait", make<EdgeWait>},
      {"ClosedWait", make<ClosedWait>},
      {"SingleWait", make<SingleWait>},
      {"SelfDraw", make<SelfDraw>},
      {"FlowerCard", make<FlowerCard>},
      {"DidTing", make<DidTing>},
      {"Jiang258", make<Jiang258>},
  };
  return table;
}

// Looks the id up without adding anything to the map. The returned reference stays valid until the
// static objects are destroyed at exit, so callers may hold on to it.
const std::string& GuoBiaoPointClassConfig::getClassName(int id) {
  auto it = classNames().find(id);
  // Both branches are constant string objects, so the conditional yields a reference to one of
  // them and copies nothing. Replacing kNoClass by a literal would make the result a temporary and
  // the returned reference would dangle.
  return it == classNames().end() ? kNoClass : it->second;
}

// Matches the whole name, including case: "AnGang" gives make<AnGang>, while "angang" gives a null
// pointer.
GuoBiaoPointClassConfig::Factory GuoBiaoPointClassConfig::getFactory(const std::string& className) {
  auto it = factories().find(className);
  // Null marks a name that is not in the table. This also covers kNoClass, which is no key here,
  // so an id without a class passes through both lookups and ends as null with no special case.
  return it == factories().end() ? nullptr : it->second;
}

// Serves repeated lookups by id without hashing: the first call fills the array through
// getClassName() and getFactory(), and later calls cost a range test and one array read.
GuoBiaoPointClassConfig::Factory GuoBiaoPointClassConfig::getFactoryWithId(int id) {
  // The array has one slot more than there are ids, so an id is its own index and slot 0 goes
  // unused. The lambda, called on the spot, lets the array be filled in a loop and still be const
  // afterwards.
  static const std::array<Factory, kPointIdCount + 1> byId = [] {
    // The empty braces set each slot to null. Without them the slots would start with
    // indeterminate values, and slot 0, which the loop skips, would keep one.
    std::array<Factory, kPointIdCount + 1> table{};
    // The upper bound is inclusive because kPointIdCount is itself a valid id. In the last round
    // getClassName(kPointIdCount) gives "Jiang258", getFactory() gives make<Jiang258>, and that
    // lands in the last slot. An id missing from either table stores null.
    for (int i = 1; i <= kPointIdCount; ++i) table[i] = getFactory(getClassName(i));
    return table;
  }();
  // The range test has to come before the read, since indexing a std::array is unchecked and a
  // negative id would turn into a huge index. So 0, -1 and kPointIdCount + 1 all give null, while
  // 1 and kPointIdCount read the first and last used slots.
  return id >= 1 && id <= kPointIdCount ? byId[id] : nullptr;
}

}  // namespace mj::reference
