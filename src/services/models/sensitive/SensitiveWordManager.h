#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/models/base/ManagerBase.h"

namespace mj {

// Holds the built-in list of forbidden words and tells whether a text that a player is about to
// send or show to others contains one of them, byte for byte (no case or width folding). The
// callers refuse such a text with their own message.
class SensitiveWordManager : public ManagerBase {
 public:
  void initPublishListener() override {}
  void initConfig() override;
  void reloadConfig() override;
  void didDisconnectedSocket() override {}
  void didDisconnectedHttp() override {}
  void didUpdateConfig(const std::string& configName) override;

  // The words, built from the word list on first use.
  const std::vector<std::string>& getWordList();
  void setWordList(std::vector<std::string> words);
  // True when any non-empty word of the list occurs anywhere in the text.
  bool checkWord(const std::string& text);

  // The list text split at every ","; empty pieces stay (and never match).
  static std::vector<std::string> splitWords(const std::string& text);

 private:
  void buildIndex();

  std::optional<std::vector<std::string>> wordList_;
  // The words grouped by their first bytes, so a text is tested only against words that can
  // start at each of its positions.
  std::unordered_map<std::uint32_t, std::vector<std::string_view>> byPrefix_;
  std::vector<std::string_view> shortWords_;  // words of fewer bytes than a prefix
};

}  // namespace mj
