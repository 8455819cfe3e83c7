#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

class MjFenZuTable;

// One group: a pair (a, a), a triplet (a, a, a) or a run (a - 1, a, a + 1), of numbers or tile ids.
using MjSuit = std::vector<int>;
// One decomposition: groups that together use exactly the tiles of a pattern or hand.
using MjSuitArr = std::vector<MjSuit>;
using MjSuitArrList = std::vector<MjSuitArr>;

// The standard win decomposer (groups of three plus exactly one pair), by table lookup: a hand is
// cut into patches of touching tiles of one suit, each patch is moved down to start at number 1 and
// its decompositions are read from the table; the hand's decompositions are their products.
// One process-wide object: everything is on the class.
class MjFenZu {
 public:
  // Puts the table in place from the shipped text and starts its frame-sliced load.
  static void init();
  // Drops the table and any running load or generator, as at process start.
  static void reset();

  // Every standard decomposition of the ids, as groups of tile ids; sorts the ids in place.
  static MjSuitArrList getMatchSuitArrListWithCardIdList(std::vector<int>& ids);
  // Whether at least one standard decomposition exists; sorts the ids in place.
  static bool checkEnableWinWithCardIdList(std::vector<int>& ids);
  // The same test over ids already in ascending order.
  static bool checkEnableWinWithSortedCardIds(const int* ids, std::size_t count);

  static std::vector<std::vector<int>> patchCardIdList(const std::vector<int>& sortedIds);
  static MjSuitArrList getMatchSuitArrListWithPacth(const std::vector<int>& patch);
  static std::optional<MjSuitArrList> getMatchSuitArrListWithNumIdList(
      const std::vector<int>& numbers);
  static std::string getKey(const MjSuitArr& decomposition);
  static MjSuitArrList cheng(const MjSuitArrList& a, const MjSuitArrList& b);
  static std::optional<MjSuit> getDuiziSuit(int num);
  static std::optional<MjSuit> getSantiaoSuit(int num);
  static std::optional<MjSuit> getShunziSuit(int middle);
  static std::string suitArrToString(const MjSuitArr& decomposition);
  static MjSuitArr stringToSuitArr(std::string_view code);
  static std::vector<int> suitArrToNumList(const MjSuitArr& decomposition);
  static int getCardType(int id);

  // The table generator: builds the table from first principles, installs it and appends its text
  // to "fenzu_all.txt" in the user-data directory. Not started in play.
  static void initAysn();

  // Runs a step task through a repeating timer of the host's step scheduler with the interval (0:
  // every frame); once the task has ended the timer is removed and the completion gets the result
  // of the last step. Without a scheduler the task runs to its end at once.
  static void async(std::shared_ptr<MjStepTask> task, float interval,
                    std::function<void(MjStepTask::Result)> done);

  // Installs a complete table in one step.
  static void installTable(std::unique_ptr<MjFenZuTable> table);
  // The installed table; built at once from the shipped text when none is installed yet.
  // A shipped text that cannot be read is a build fault and throws.
  static const MjFenZuTable& getTable();
  static bool hasTable();
};

}  // namespace mj
