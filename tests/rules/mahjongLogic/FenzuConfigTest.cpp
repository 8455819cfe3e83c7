/*
 * Checks the table text that lists, for each pattern of numbers in one suit, the ways to cut it
 * into groups. Each line is one pattern, with its alternative cuts separated by semicolons. The
 * text is tested three ways: by its line statistics, by running the generator and comparing its
 * output, and by a separate recursive search whose cuts must equal the table's entries in content
 * and order.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "rules/mahjongLogic/FenzuConfig.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjFenZuGenerator.h"
#include "rules/mahjongLogic/MjFenZuTable.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// Empty parts are kept, so "a\n" gives "a" and "", and empty text gives one empty part. When no
// separator is left, npos as the length takes the rest of the text.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Binary mode keeps the bytes as written, so the result can be compared with the text exactly. A
// file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(FenzuConfigText, HasTheStatedShape) {
  std::vector<std::string> lines = split(FenzuConfig, '\n');
  // The text ends with a newline, which leaves one empty part after the last line; it is dropped
  // before counting.
  ASSERT_EQ(lines.back(), "");
  lines.pop_back();
  ASSERT_EQ(lines.size(), 2272u);
  std::map<std::size_t, int> byLength;
  std::map<std::size_t, int> byCount;
  for (const std::string& line : lines) {
    const std::vector<std::string> pieces = split(line, ';');
    ++byCount[pieces.size()];
    // The first cut is enough to measure the pattern's length, because the loop below requires all
    // cuts of a line to have the same key.
    ++byLength[MjFenZu::suitArrToNumList(MjFenZu::stringToSuitArr(pieces[0])).size()];
    for (const std::string& piece : pieces) {
      EXPECT_EQ(MjFenZu::getKey(MjFenZu::stringToSuitArr(piece)),
                MjFenZu::getKey(MjFenZu::stringToSuitArr(pieces[0])))
          << line;
    }
  }
  // Lengths 4, 7, 10 and 13 are absent because groups of three plus at most one pair cannot cover
  // them. The two patterns of length 3 are 111 and 123. Both maps add up to the 2272 lines.
  EXPECT_EQ(
      byLength,
      (std::map<std::size_t, int>{
          {2, 1}, {3, 2}, {5, 7}, {6, 10}, {8, 52}, {9, 49}, {11, 315}, {12, 227}, {14, 1609}}));
  EXPECT_EQ(byCount, (std::map<std::size_t, int>{{1, 2059}, {2, 183}, {3, 27}, {4, 3}}));
  EXPECT_GT(FenzuConfig.size(), 25000u);
  EXPECT_LT(FenzuConfig.size(), 27000u);
}

TEST(FenzuConfigText, GeneratorWritesExactlyTheShippedText) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "fenzu_all.txt";
  MjFenZuGenerator generator(path.string());
  int steps = 0;
  // The generator works in slices, so it is stepped until it stops yielding; text, file and table
  // are read only after that.
  MjStepTask::Result result;
  while ((result = generator.step()) == MjStepTask::Result::kYield) ++steps;
  ASSERT_EQ(result, MjStepTask::Result::kFinished) << generator.getError();
  EXPECT_GT(steps, 100);  // the work is spread over many frames
  EXPECT_EQ(generator.getText(), FenzuConfig);
  EXPECT_EQ(readFile(path), FenzuConfig);
  std::unique_ptr<MjFenZuTable> table = generator.takeTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->getLineCount(), 2272u);
}

// The generator adds to the file and does not replace it, so a second run on the same path would
// leave the table in it twice.
TEST(FenzuConfigText, GeneratorAppendsToAnExistingFile) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "fenzu_all.txt";
  // The temporary stream is closed at the end of this statement, so the old line is on disk before
  // the generator runs.
  std::ofstream(path) << "old\n";
  MjFenZuGenerator generator(path.string());
  while (generator.step() == MjStepTask::Result::kYield) {
  }
  EXPECT_EQ(readFile(path), "old\n" + std::string(FenzuConfig));
}

// Every cut of a pattern into at most four triplets or runs plus, when its length is 3k + 2, one
// pair, found by search rather than by the generator's enumeration, in the table's order.
class Characterisation {
 public:
  using Counts = std::array<int, 10>;  // index = number

  static MjSuitArrList cuts(const Counts& counts, int length) {
    MjSuitArrList found;
    // A length of 3k + 1 has no cut, so the result is empty.
    if (length % 3 == 1) return found;
    if (length % 3 == 0) {
      Counts rest = counts;
      std::vector<int> triplets, runs;
      groups(rest, 1, triplets, runs, MjSuit{}, found);
      return sorted(found);
    }
    // Each number held at least twice is tried as the pair, each time on a fresh copy of the
    // counts. In 11123 only 1 qualifies, which leaves the run 123.
    for (int pair = 1; pair <= 9; ++pair) {
      if (counts[pair] < 2) continue;
      Counts rest = counts;
      rest[pair] -= 2;
      std::vector<int> triplets, runs;
      groups(rest, 1, triplets, runs, MjSuit{pair, pair}, found);
    }
    return sorted(found);
  }

 private:
  // The lowest remaining number is covered by at most one triplet, the rest by runs from it.
  static void groups(Counts& rest, int low, std::vector<int>& triplets, std::vector<int>& runs,
                     const MjSuit& pair, MjSuitArrList& found) {
    while (low <= 9 && rest[low] == 0) ++low;
    if (low > 9) {
      if (triplets.size() + runs.size() > 4) return;
      MjSuitArr cut;
      if (!pair.empty()) cut.push_back(pair);
      for (int t : triplets) cut.push_back({t, t, t});
      std::vector<int> middles = runs;
      std::sort(middles.begin(), middles.end());
      // A run is stored by its middle number, so 2 stands for 1, 2, 3.
      for (int m : middles) cut.push_back({m - 1, m, m + 1});
      found.push_back(cut);
      return;
    }
    // With at most four copies of a number, one triplet at most is possible, and the copies left
    // over must start runs. Three copies mean three runs or one triplet; four with a triplet leave
    // one run.
    for (int triplet = 0; triplet <= 1; ++triplet) {
      const int runCount = rest[low] - 3 * triplet;
      if (runCount < 0) continue;
      // The test for low > 7 comes first so that the two lookups after it stay inside the array.
      if (runCount > 0 && (low > 7 || rest[low + 1] < runCount || rest[low + 2] < runCount))
        continue;
      Counts saved = rest;
      rest[low] = 0;
      if (runCount > 0) {
        rest[low + 1] -= runCount;
        rest[low + 2] -= runCount;
      }
      if (triplet) triplets.push_back(low);
      for (int r = 0; r < runCount; ++r) runs.push_back(low + 1);
      groups(rest, low, triplets, runs, pair, found);
      // Both lists and the counts go back to their state before this choice, since all branches of
      // the search share them.
      runs.resize(runs.size() - static_cast<std::size_t>(runCount));
      if (triplet) triplets.pop_back();
      rest = saved;
    }
  }

  // By pair number, then triplet numbers, then run middles, each list compared element by element.
  static MjSuitArrList sorted(MjSuitArrList cuts) {
    // The tuple reproduces the table's order, which matters because the lists are compared as they
    // stand. For 111222333 the cut into three runs has an empty triplet list, so it sorts before
    // the cut into three triplets.
    auto keyOf = [](const MjSuitArr& cut) {
      std::vector<int> pair, triplets, runs;
      for (const MjSuit& g : cut) {
        if (g.size() == 2)
          pair.push_back(g[0]);
        else if (g[0] == g[1])
          triplets.push_back(g[0]);
        else
          runs.push_back(g[1]);
      }
      return std::make_tuple(pair, triplets, runs);
    };
    std::sort(cuts.begin(), cuts.end(),
              [&](const MjSuitArr& a, const MjSuitArr& b) { return keyOf(a) < keyOf(b); });
    return cuts;
  }
};

// Every pattern of numbers 1..k without gaps, each 1-4 times, at most 14 tiles.
void forEachPattern(const std::function<void(const Characterisation::Counts&, int)>& visit) {
  Characterisation::Counts counts{};
  std::function<void(int, int)> extend = [&](int number, int length) {
    if (number > 9) return;
    for (int c = 1; c <= 4 && length + c <= 14; ++c) {
      counts[number] = c;
      visit(counts, length + c);
      extend(number + 1, length + c);
    }
    // The count is cleared on the way back, otherwise later patterns that end before this number
    // would still carry its tiles.
    counts[number] = 0;
  };
  extend(1, 0);
}

TEST(FenzuConfigText, TableHoldsExactlyEveryCutOfEveryPattern) {
  int patterns = 0;
  int mismatches = 0;
  forEachPattern([&](const Characterisation::Counts& counts, int length) {
    std::vector<int> numbers;
    for (int n = 1; n <= 9; ++n) numbers.insert(numbers.end(), counts[n], n);
    const MjSuitArrList expected = Characterisation::cuts(counts, length);
    const std::optional<MjSuitArrList> entry = MjFenZu::getMatchSuitArrListWithNumIdList(numbers);
    if (!expected.empty()) ++patterns;
    // A missing entry counts as an empty list, so a pattern without cuts must have none in the
    // table. Only the first five differences are printed, but all are counted.
    if (entry.value_or(MjSuitArrList{}) != expected && ++mismatches <= 5) {
      ADD_FAILURE() << "pattern " << MjFenZu::getKey({numbers});
    }
  });
  EXPECT_EQ(mismatches, 0);
  // This equals the number of lines in the text, which ties the searched patterns to the table's
  // size.
  EXPECT_EQ(patterns, 2272);
}

}  // namespace
}  // namespace mj
