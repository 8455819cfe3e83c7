/*
 * Produces the complete set of game sounds: effects, music loops and spoken calls in two voices.
 * writeSounds checks the tools, then feeds every recipe and every spoken clip through one
 * SoundEncoder, which encodes them and keeps the count. The spoken list joins fixed tile and
 * action calls with chat phrases read from the configuration, and each entry is said once per
 * voice. Errors surface as exceptions and stop the run, leaving files already written in place.
 */
#include "SoundGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "EffectRecipes.h"
#include "SoundEncoder.h"
#include "SpeechVoice.h"

namespace mjsound {

namespace {

namespace fs = std::filesystem;

// One spoken clip: its name after the "w_"/"m_" prefix and the words. The second recordings of a
// clip (the names ending in 2) are said a little faster and higher.
struct Call {
  std::string clip;
  std::string words;
  // This flag, not the clip's name, selects the quicker delivery: "hu2" has different words and
  // keeps the normal one.
  bool faster = false;
};

std::vector<Call> tileCalls() {
  static const char* const kNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  std::vector<Call> calls;
  // Three suits of nine tiles make 27 clips, named like "1w", "1tiao" and "1tong".
  for (int n = 1; n <= 9; ++n) {
    const std::string number = kNumbers[n - 1];
    calls.push_back({std::to_string(n) + "w", number + "万"});
    calls.push_back({std::to_string(n) + "tiao", number + "条"});
    calls.push_back({std::to_string(n) + "tong", number + "筒"});
  }
  calls.push_back({"1tiao2", "幺鸡", true});
  for (const Call& honour : {Call{"east", "东风"}, Call{"south", "南风"}, Call{"west", "西风"}, Call{"north", "北风"},
                             Call{"north2", "北风", true}, Call{"red", "红中"}, Call{"green", "发财"},
                             Call{"green2", "发财", true}, Call{"white", "白板"}}) {
    calls.push_back(honour);
  }
  return calls;
}

std::vector<Call> actionCalls() {
  return {{"chow", "吃"},           {"pong", "碰"},         {"pong2", "碰", true},   {"kong", "杠"},
          {"wind2", "刮风", true},  {"rain2", "下雨", true}, {"ting", "听牌"},       {"ting2", "听牌", true},
          {"double", "加倍"},       {"hu", "胡了"},         {"hu2", "又胡了"},       {"hu3", "再胡了"},
          {"flowerkong", "杠上开花"}, {"dingque", "定缺"},   {"pig2", "查花猪", true}, {"dajiao2", "查大叫", true}};
}

// The quick chat phrases, "common<id>", read from the phrase table the chat offers.
std::vector<Call> phraseCalls(const fs::path& resRoot) {
  // The table must exist under resRoot before the voices are made. Malformed JSON or a row without
  // "msg" or "id" throws as well.
  std::ifstream in(resRoot / "config" / "PhraseConfig.json");
  if (!in) throw std::runtime_error("no phrase table in " + resRoot.string());
  std::vector<Call> calls;
  for (const auto& row : nlohmann::json::parse(in)) {
    std::string words = row.at("msg").get<std::string>();
    // The tilde is a written flourish, not a word.
    for (std::size_t at; (at = words.find('~')) != std::string::npos;) words.erase(at, 1);
    // The id becomes the file name, so id 7 gives "common7" and ids must be unique.
    calls.push_back({"common" + std::to_string(row.at("id").get<int>()), words});
  }
  return calls;
}

void writeVoices(SoundEncoder& encoder, const fs::path& resRoot) {
  std::vector<Call> calls = tileCalls();
  const auto actions = actionCalls();
  calls.insert(calls.end(), actions.begin(), actions.end());
  const auto phrases = phraseCalls(resRoot);
  calls.insert(calls.end(), phrases.begin(), phrases.end());
  const struct {
    const char* folder;
    SpeechVoice voice;
  } seats[] = {{"voice/woman/w_", SpeechVoice::woman()}, {"voice/man/m_", SpeechVoice::man()}};
  // Every call is rendered for both seats. The folder string ends in the file prefix, so "1w"
  // becomes voice/woman/w_1w and voice/man/m_1w.
  for (const auto& seat : seats) {
    for (const Call& call : calls) {
      encoder.write(seat.folder + call.clip, seat.voice.say(call.words, encoder.scratch(), call.faster),
                    SoundEncoder::Kind::Speech);
    }
  }
}

// The encoders and the speech come from Debian's packages espeak-ng, vorbis-tools and lame.
void requireTools() {
  for (const char* tool : {"espeak-ng", "oggenc", "lame"}) {
    // "command -v" succeeds only when the shell finds the tool, and its output is discarded.
    if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) {
      throw std::runtime_error(std::string(tool) + " is missing: install espeak-ng, vorbis-tools and lame");
    }
  }
}

}  // namespace

}  // namespace mjsound

void writeSounds(const std::string& resRoot) {
  using namespace mjsound;
  // Checking first means a missing tool stops the run before any sound is written.
  requireTools();
  // Lives to the end of the function, because the speech step uses its scratch folder.
  SoundEncoder encoder(resRoot);
  for (const Recipe& recipe : effectRecipes()) encoder.write(recipe.stem, recipe.make(), SoundEncoder::Kind::Effect);
  for (const Recipe& recipe : musicRecipes()) encoder.write(recipe.stem, recipe.make(), SoundEncoder::Kind::Music);
  // Comes last, so a missing phrase table is noticed only after the effects and music have been
  // written.
  writeVoices(encoder, resRoot);
  // The number counts clips, each of which stands for one Ogg and one MP3 file.
  std::printf("wrote %d sounds under %s/audio/ogg and %s/audio/mp3\n", encoder.written(), resRoot.c_str(),
              resRoot.c_str());
}
