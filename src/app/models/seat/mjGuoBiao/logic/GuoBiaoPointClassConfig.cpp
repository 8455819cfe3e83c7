/*
 * Maps the id of a national-standard pattern to the code that makes its object. Two tables do this
 * in two steps, id to class name and class name to factory, so the spelled name is the link
 * between them. GuoBiaoMjCalculate asks by name or by id; the id route reads an array filled from
 * both tables on first use. The tables do not change once built, and an unknown id or name gives
 * an empty result, not an error. A new pattern needs its header, a row in each table and an id no
 * higher than kPointIdCount.
 */
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointClassConfig.h"

#include <array>

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/point/SpecialSevenPairs.h"
#include "app/models/seat/mjGuoBiao/logic/point/BigFourWinds.h"
#include "app/models/seat/mjGuoBiao/logic/point/BigThreeDragons.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllGreen.h"
#include "app/models/seat/mjGuoBiao/logic/point/NineGate.h"
#include "app/models/seat/mjGuoBiao/logic/point/FourGangs.h"
#include "app/models/seat/mjGuoBiao/logic/point/SevenShiftedPairs.h"
#include "app/models/seat/mjGuoBiao/logic/point/ThirteenOrphans.h"
#include "app/models/seat/mjGuoBiao/logic/point/TianHu.h"
#include "app/models/seat/mjGuoBiao/logic/point/DiHu.h"
#include "app/models/seat/mjGuoBiao/logic/point/RenHu.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllTerminals.h"
#include "app/models/seat/mjGuoBiao/logic/point/LittleFourWinds.h"
#include "app/models/seat/mjGuoBiao/logic/point/LittleThreeDragons.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllHonors.h"
#include "app/models/seat/mjGuoBiao/logic/point/FourAnKe.h"
#include "app/models/seat/mjGuoBiao/logic/point/PureTerminalChows.h"
#include "app/models/seat/mjGuoBiao/logic/point/QuadrupleChow.h"
#include "app/models/seat/mjGuoBiao/logic/point/FourPureShiftedKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/ThreeDragonsSevenPairs.h"
#include "app/models/seat/mjGuoBiao/logic/point/FourWindsSevenPairs.h"
#include "app/models/seat/mjGuoBiao/logic/point/FourPureShiftedChows.h"
#include "app/models/seat/mjGuoBiao/logic/point/ThreeGangs.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllTerminalAndHonors.h"
#include "app/models/seat/mjGuoBiao/logic/point/TianTing.h"
#include "app/models/seat/mjGuoBiao/logic/point/FourHonorsKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/ThreeWinds.h"
#include "app/models/seat/mjGuoBiao/logic/point/PureTripleChow.h"
#include "app/models/seat/mjGuoBiao/logic/point/SevenPairs.h"
#include "app/models/seat/mjGuoBiao/logic/point/GreaterHonorsAndKnittedCard.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllEvenKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/FullFlush.h"
#include "app/models/seat/mjGuoBiao/logic/point/PureShiftedKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/UpperCards.h"
#include "app/models/seat/mjGuoBiao/logic/point/MiddleCards.h"
#include "app/models/seat/mjGuoBiao/logic/point/LowerCards.h"
#include "app/models/seat/mjGuoBiao/logic/point/PureStraight.h"
#include "app/models/seat/mjGuoBiao/logic/point/ThreeSuitedTerminalChows.h"
#include "app/models/seat/mjGuoBiao/logic/point/PureShiftedChows.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllFives.h"
#include "app/models/seat/mjGuoBiao/logic/point/TripleKe.h"
#include "app/models/seat/mjGuoBiao/logic/point/ThreeAnKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/LesserHonorsAndKnittedCard.h"
#include "app/models/seat/mjGuoBiao/logic/point/KnittedStraight.h"
#include "app/models/seat/mjGuoBiao/logic/point/UpperFour.h"
#include "app/models/seat/mjGuoBiao/logic/point/LowerFour.h"
#include "app/models/seat/mjGuoBiao/logic/point/MixedStraight.h"
#include "app/models/seat/mjGuoBiao/logic/point/ReversibleCards.h"
#include "app/models/seat/mjGuoBiao/logic/point/MixedTripleChow.h"
#include "app/models/seat/mjGuoBiao/logic/point/MixedShiftedKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/ChickenHand.h"
#include "app/models/seat/mjGuoBiao/logic/point/SelfDrawLastCard.h"
#include "app/models/seat/mjGuoBiao/logic/point/LastCardClaim.h"
#include "app/models/seat/mjGuoBiao/logic/point/OutWithReplacementCard.h"
#include "app/models/seat/mjGuoBiao/logic/point/RobbingGangs.h"
#include "app/models/seat/mjGuoBiao/logic/point/LittleThreeWinds.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/HalfFlush.h"
#include "app/models/seat/mjGuoBiao/logic/point/MixedShiftedChows.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllTypes.h"
#include "app/models/seat/mjGuoBiao/logic/point/MeldedHand.h"
#include "app/models/seat/mjGuoBiao/logic/point/TwoAnGangs.h"
#include "app/models/seat/mjGuoBiao/logic/point/TwoDragonKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/OutsideHand.h"
#include "app/models/seat/mjGuoBiao/logic/point/FullyConcealed.h"
#include "app/models/seat/mjGuoBiao/logic/point/TwoMingGangs.h"
#include "app/models/seat/mjGuoBiao/logic/point/LastCard.h"
#include "app/models/seat/mjGuoBiao/logic/point/DragonKe.h"
#include "app/models/seat/mjGuoBiao/logic/point/PrevalentWind.h"
#include "app/models/seat/mjGuoBiao/logic/point/SeatWind.h"
#include "app/models/seat/mjGuoBiao/logic/point/ConcealedHand.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllChows.h"
#include "app/models/seat/mjGuoBiao/logic/point/CardHog.h"
#include "app/models/seat/mjGuoBiao/logic/point/DoubleKe.h"
#include "app/models/seat/mjGuoBiao/logic/point/TwoAnKes.h"
#include "app/models/seat/mjGuoBiao/logic/point/AnGang.h"
#include "app/models/seat/mjGuoBiao/logic/point/AllSimples.h"
#include "app/models/seat/mjGuoBiao/logic/point/PureDoubleChow.h"
#include "app/models/seat/mjGuoBiao/logic/point/MixedDoubleChow.h"
#include "app/models/seat/mjGuoBiao/logic/point/ShortStraight.h"
#include "app/models/seat/mjGuoBiao/logic/point/TwoTerminalChows.h"
#include "app/models/seat/mjGuoBiao/logic/point/KeOfTerminalsOrhHonors.h"
#include "app/models/seat/mjGuoBiao/logic/point/MingGang.h"
#include "app/models/seat/mjGuoBiao/logic/point/OneVoidedSuit.h"
#include "app/models/seat/mjGuoBiao/logic/point/NoHonors.h"
#include "app/models/seat/mjGuoBiao/logic/point/EdgeWait.h"
#include "app/models/seat/mjGuoBiao/logic/point/ClosedWait.h"
#include "app/models/seat/mjGuoBiao/logic/point/SingleWait.h"
#include "app/models/seat/mjGuoBiao/logic/point/SelfDraw.h"
#include "app/models/seat/mjGuoBiao/logic/point/FlowerCard.h"
#include "app/models/seat/mjGuoBiao/logic/point/DidTing.h"
#include "app/models/seat/mjGuoBiao/logic/point/Jiang258.h"

namespace mj {

namespace {

// Makes a new object on each call, so a pattern that counts twice can stand in the result as two
// objects. The return type fixes the base class, which the calculator's makePattern relies on when
// it casts to GuoBiaoPointDataBase with static_pointer_cast and no run-time check. A Pattern that
// does not derive from that base, or that has no default constructor, fails to compile.
template <class Pattern>
std::shared_ptr<GuoBiaoPointDataBase> make() {
  return std::make_shared<Pattern>();
}

// The answer for an id without a row. It has to outlive the call because getClassName returns a
// reference, and it must never become a key in factories: that is how an id without a class ends
// up with an empty factory.
const std::string kNoClass;

}  // namespace

// Ids run from 1 up to and including kPointIdCount, and the last row uses that constant as its
// key. Raising it for a new pattern therefore moves Jiang258 to the new number, and the old number
// is free for the newcomer. Keys must differ: a map built from a list keeps one row per key and
// drops the rest without an error, so a pattern with a repeated id could vanish from scoring.
const std::unordered_map<int, std::string>& GuoBiaoPointClassConfig::classNames() {
  // A local static is built on the first call, once even when several threads arrive together, and
  // does not depend on the order in which globals of other files are set up. Being const, it never
  // moves or loses a string, so the references getClassName hands out stay valid while the program
  // runs.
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
  return names;
}

// The keys must equal the strings in classNames letter for letter. A name spelled differently in
// the two tables still compiles, but the id then gets an empty factory and the calculator leaves
// the pattern out of its candidates. KeOfTerminalsOrhHonors, for example, has the same spelling in
// both, so renaming it means changing both rows.
const std::unordered_map<std::string, GuoBiaoPointClassConfig::Factory>& GuoBiaoPointClassConfig::factories() {
  // The rows hold the means to make a pattern, not a pattern, so building this table creates no
  // pattern objects.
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

const std::string& GuoBiaoPointClassConfig::getClassName(int id) {
  // Uses find because operator[] would add a row for a missing id, which a const map does not
  // allow.
  auto it = classNames().find(id);
  // Both arms are lasting strings of the same type, so the result is a reference and nothing is
  // copied. A string literal in place of kNoClass would make a temporary that is gone by the time
  // the caller reads it.
  return it == classNames().end() ? kNoClass : it->second;
}

// Serves the calculator's getPointDataWithName, which turns an empty name away beforehand and
// tests the answer before calling it, since a name without a row gives an empty factory. The match
// is exact: FullFlush finds make<FullFlush>, while fullFlush finds nothing.
GuoBiaoPointClassConfig::Factory GuoBiaoPointClassConfig::getFactory(const std::string& className) {
  auto it = factories().find(className);
  return it == factories().end() ? nullptr : it->second;
}

// The route scoring takes. The calculator makes an object by id for each match it records, so
// after the first call this costs one array access instead of two hash lookups. SEVEN_PAIRS, for
// example, is resolved once to the name SevenPairs and then to make<SevenPairs>, and later calls
// read that slot directly.
GuoBiaoPointClassConfig::Factory GuoBiaoPointClassConfig::getFactoryWithId(int id) {
  // One slot more than the highest id, so that an id is its own index and kPointIdCount still
  // fits. The lambda runs once, on the first call, and its lookups build both maps if nothing has
  // used them before.
  static const std::array<Factory, kPointIdCount + 1> byId = [] {
    // The empty braces start each slot as an empty factory, so slot 0, which the loop skips, has a
    // defined value too.
    std::array<Factory, kPointIdCount + 1> table{};
    // A gap in the ids is allowed: getClassName gives kNoClass, getFactory finds no such key, and
    // the slot stays empty. The calculator's loop over the ids skips such a slot, because
    // makePattern then returns null.
    for (int i = 1; i <= kPointIdCount; ++i) table[i] = getFactory(getClassName(i));
    return table;
  }();
  // The range is tested first because operator[] of std::array does not check its index. Ids 1 and
  // kPointIdCount are both valid; 0 and kPointIdCount + 1 give an empty factory without touching
  // the array.
  return id >= 1 && id <= kPointIdCount ? byId[id] : nullptr;
}

}  // namespace mj
