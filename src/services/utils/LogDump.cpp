#include "services/utils/LogDump.h"

#include <cmath>

#include "services/utils/LogSecrets.h"
#include "services/utils/LogText.h"

namespace mj {
namespace {

// A dump shows at most so many entries of one table, so many lines in all and so many bytes of
// one text: what the server sends is dumped in developer builds, and the log must not grow with it.
constexpr std::size_t kMaxEntries = 32;
constexpr std::size_t kMaxLines = 256;
constexpr std::size_t kMaxText = 256;

std::string numberText(double number) {
  if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
    return std::to_string(static_cast<long long>(number));
  }
  return pf::Table(number).dump();
}

// A key's text form, as used for sorting.
std::string keyText(const LogKey& key) {
  if (const auto* number = std::get_if<double>(&key)) return numberText(*number);
  return std::get<std::string>(key);
}

std::string quoted(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

// A key as written: text keys inside double quotes.
std::string keyForm(const LogKey& key) {
  if (std::holds_alternative<std::string>(key)) return quoted(std::get<std::string>(key));
  return keyText(key);
}

std::string valueForm(const pf::Table& value) {
  if (value.is_null()) return "nil";
  if (value.is_string()) return quoted(cutLogText(value.get_ref<const std::string&>(), kMaxText));
  if (value.is_number()) return numberText(value.get<double>());
  return value.dump();
}

bool keyBefore(const LogKey& a, const LogKey& b) {
  const auto* na = std::get_if<double>(&a);
  const auto* nb = std::get_if<double>(&b);
  if (na && nb) return *na < *nb;
  return keyText(a) < keyText(b);
}

// Insertion sort: the key order mixes numeric and text comparison, which std::sort does not allow.
// Only the first kMaxEntries entries are taken.
std::vector<const std::pair<LogKey, LogValue>*> sortedEntries(const LogTable& table) {
  std::vector<const std::pair<LogKey, LogValue>*> out;
  const auto& entries = table.getEntries();
  for (std::size_t i = 0; i < entries.size() && i < kMaxEntries; ++i) {
    const auto& entry = entries[i];
    auto it = out.end();
    while (it != out.begin() && keyBefore(entry.first, (*(it - 1))->first)) --it;
    out.insert(it, &entry);
  }
  return out;
}

bool isSecret(const LogKey& key) {
  const auto* text = std::get_if<std::string>(&key);
  return text && isSecretKey(*text);
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> LogDump::build(const LogValue& value, const std::string& description) {
  lines_.clear();
  written_.clear();
  add(value, description.empty() ? std::string("<var>") : description, "- ", 1, 0);
  return lines_;
}

void LogDump::add(const LogValue& value, const LogKey& key, const std::string& indent, int level,
                  std::size_t width) {
  // One line says that the rest of the dump is left out.
  if (lines_.size() > kMaxLines) return;
  if (lines_.size() == kMaxLines) {
    lines_.push_back("- *CUT*");
    return;
  }
  const std::string name = keyForm(key);
  const std::string align = width > name.size() ? std::string(width - name.size(), ' ') : "";
  if (isSecret(key)) {
    lines_.push_back(indent + name + align + " = " + kRedactedText);
    return;
  }
  if (!value.isTable()) {
    lines_.push_back(indent + name + align + " = " + valueForm(value.getScalar()));
    return;
  }
  const LogTable* table = value.getTable().get();
  if (!written_.insert(table).second) {
    lines_.push_back(indent + name + align + " = *REF*");
    return;
  }
  if (level > nesting_) {
    lines_.push_back(indent + name + " = *MAX NESTING*");
    return;
  }
  lines_.push_back(indent + name + " = {");
  const auto entries = sortedEntries(*table);
  std::size_t keyWidth = 0;
  for (const auto* entry : entries) keyWidth = std::max(keyWidth, keyForm(entry->first).size());
  for (const auto* entry : entries) add(entry->second, entry->first, indent + "    ", level + 1, keyWidth);
  if (table->getEntries().size() > entries.size()) {
    lines_.push_back(indent + "    *" + std::to_string(table->getEntries().size() - entries.size()) + " MORE*");
  }
  lines_.push_back(indent + "}");
}

void writeDump(LogFamily family, const LogValue& value, const std::string& description, int nesting,
               const pf::SourceLocation& from) {
  Log* log = Log::get();
  if (!log || !log->isFamilyOn(family)) return;
  for (const auto& line : dumpLines(value, description, nesting, from)) log->writeLine("APP", line);
}

std::vector<std::string> dumpLines(const LogValue& value, const std::string& description, int nesting,
                                   const pf::SourceLocation& from) {
  const std::string caller = std::string(from.file_name()) + ":" + std::to_string(from.line()) +
                             ": in " + from.function_name();
  std::vector<std::string> lines{"dump from: " + trim(caller)};
  for (auto& line : LogDump(nesting).build(value, description)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace mj
