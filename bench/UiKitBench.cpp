#include <benchmark/benchmark.h>

#include <string>

#include "ui/uikit/LabelParser.h"
#include "ui/uikit/RichLabel.h"

namespace {

// A chat-sized message for the kit's rich label: 500 characters, 20 coloured runs and 5 images,
// wrapped at 498 points, one element per character, measured with the installed CJK face.
std::string longMessage() {
  std::string text;
  for (int run = 0; run < 20; ++run) {
    text += "<div fontcolor=#d4" + std::to_string(10 + run) + "00>";
    for (int i = 0; i < 15; ++i) text += (i % 3 ? "牌" : "a");
    text += "</div>";
    if (run % 4 == 0) text += "<img src='#public_icon_triangle.png' scale=0.5 />";
    text += "普通的文字一二三四";
    text += "x";
  }
  return text;  // 20 × (15 + 10) = 500 characters; it ends in plain text, so it is wrapped in a div
}

void BM_RichLabelSetString500(benchmark::State& state) {
  const std::string text = longMessage();
  auto label = mj::RichLabel::create({{"maxWidth", 498}, {"fontSize", 24}});
  for (auto _ : state) {
    label->clearCurrentText();
    label->setString(text);
    benchmark::DoNotOptimize(label->getSize());
  }
  state.counters["elements"] = static_cast<double>(label->getElementCount());
  state.counters["lines"] = label->getLinesCount();
}
BENCHMARK(BM_RichLabelSetString500)->Unit(benchmark::kMillisecond);

void BM_RichLabelRelayout500(benchmark::State& state) {
  auto label = mj::RichLabel::create({{"maxWidth", 498}, {"fontSize", 24}});
  label->setString(longMessage());
  float width = 498;
  for (auto _ : state) {
    width = width == 498 ? 400 : 498;
    label->setMaxWidth(width);
    benchmark::DoNotOptimize(label->getSize());
  }
  state.counters["elements"] = static_cast<double>(label->getElementCount());
}
BENCHMARK(BM_RichLabelRelayout500)->Unit(benchmark::kMicrosecond);

// Markup a server may send: marks that never balance and attribute pairs that share one value,
// up to the longest text parsed. Both cost time in step with the length.
void BM_LabelParserHostileMarkup(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  const std::string marks(length, '<');
  std::string pairs = "<div1 ";
  while (pairs.size() + 11 < length) pairs += "a=";
  pairs += ">x</div1>";
  for (auto _ : state) {
    benchmark::DoNotOptimize(mj::LabelParser::parse(marks, mj::LabelParser::kDefaultTypeDiv1));
    benchmark::DoNotOptimize(mj::LabelParser::parse(pairs, mj::LabelParser::kDefaultTypeDiv1));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LabelParserHostileMarkup)->RangeMultiplier(2)->Range(1 << 10, 1 << 13)->Complexity(benchmark::oN);

}  // namespace
