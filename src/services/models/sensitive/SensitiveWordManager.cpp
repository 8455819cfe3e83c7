/*
 * Finds forbidden words in a text through an index keyed by their first three bytes. Setting the
 * list always rebuilds the index, and checkWord loads the list first if needed. Words too short
 * for a key are searched for separately.
 */
#include "services/models/sensitive/SensitiveWordManager.h"

#include "services/configs/SensitiveWordConfig.h"

namespace mj {

namespace {

constexpr std::size_t kPrefixBytes = 3;  // one CJK character in UTF-8

// The text must have at least three bytes. The bytes 0x61 0x62 0x63 give 0x616263.
std::uint32_t prefixKey(std::string_view text) {
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < kPrefixBytes; ++i) key = key << 8 | static_cast<unsigned char>(text[i]);
  return key;
}

}  // namespace

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> SensitiveWordManager::splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    words.push_back(text.substr(start, comma - start));
  }
  words.push_back(text.substr(start));
  return words;
}

void SensitiveWordManager::initConfig() { setWordList(splitWords(SensitiveWordConfig())); }

void SensitiveWordManager::reloadConfig() { initConfig(); }

void SensitiveWordManager::didUpdateConfig(const std::string&) { reloadConfig(); }

const std::vector<std::string>& SensitiveWordManager::getWordList() {
  if (!wordList_) initConfig();
  return *wordList_;
}

void SensitiveWordManager::setWordList(std::vector<std::string> words) {
  wordList_ = std::move(words);
  buildIndex();
}

// The index holds views into the strings of wordList_, so any change to that list must be followed
// by a rebuild.
void SensitiveWordManager::buildIndex() {
  byPrefix_.clear();
  shortWords_.clear();
  for (const std::string& word : *wordList_) {
    if (word.empty()) continue;
    if (word.size() < kPrefixBytes) {
      shortWords_.push_back(word);
    } else {
      byPrefix_[prefixKey(word)].push_back(word);
    }
  }
}

bool SensitiveWordManager::checkWord(const std::string& text) {
  getWordList();
  const std::string_view view(text);
  for (std::string_view word : shortWords_) {
    if (view.find(word) != std::string_view::npos) return true;
  }
  if (byPrefix_.empty()) return false;
  // Written as a sum because size() - 3 would wrap around for a shorter text.
  for (std::size_t i = 0; i + kPrefixBytes <= view.size(); ++i) {
    auto bucket = byPrefix_.find(prefixKey(view.substr(i)));
    if (bucket == byPrefix_.end()) continue;
    for (std::string_view word : bucket->second) {
      // Near the end substr returns fewer bytes, so a longer word simply does not match.
      if (view.substr(i, word.size()) == word) return true;
    }
  }
  return false;
}

}  // namespace mj
