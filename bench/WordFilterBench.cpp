#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "services/models/sensitive/SensitiveWordManager.h"

namespace {

// One common CJK character (three bytes of UTF-8) drawn from the generator.
std::string cjk(std::mt19937& rng) {
  std::uniform_int_distribution<int> pick(0x4E00, 0x9FA5);
  const int cp = pick(rng);
  std::string s;
  s += static_cast<char>(0xE0 | (cp >> 12));
  s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  s += static_cast<char>(0x80 | (cp & 0x3F));
  return s;
}

std::string cjkText(std::mt19937& rng, int characters) {
  std::string s;
  for (int i = 0; i < characters; ++i) s += cjk(rng);
  return s;
}

// A list of words of two to four characters, separated by ",", of about 200 KB.
std::string wordListText() {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> length(2, 4);
  std::string list;
  while (list.size() < 200 * 1024) {
    if (!list.empty()) list += ",";
    list += cjkText(rng, length(rng));
  }
  return list;
}

// A text that contains none of the words: the whole list is tested.
void checkText(benchmark::State& state) {
  mj::SensitiveWordManager manager;
  manager.setWordList(mj::SensitiveWordManager::splitWords(wordListText()));
  std::mt19937 rng(11);
  std::string text;
  do {
    text = cjkText(rng, static_cast<int>(state.range(0)));
  } while (manager.checkWord(text));
  for (auto _ : state) benchmark::DoNotOptimize(manager.checkWord(text));
  state.counters["words"] = static_cast<double>(manager.getWordList().size());
}
BENCHMARK(checkText)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
