/*
 * Collects the bytes of each TCP connection until a whole HTTP request is there, keeps it as a
 * numbered exchange and passes it to the handler. Answers are given by exchange number, inside the
 * handler or later, and the answered mark lets just one answer start per exchange. Requests that
 * cannot be read get a 400 and no exchange. Exchanges stay in the list for good, as their numbers
 * are positions in it, while the bodies of answered ones are emptied once too many bytes are held.
 */
#include "support/hall/LoopbackHttpServer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/base/Result.h"

namespace testsupport {
namespace {

std::string lower(std::string s) {
  // The unsigned char matters: tolower is undefined for the negative values a plain char can have.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  auto e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" decoded, and "+" as a space where it stands for one (a query); nothing when a '%' is not
// followed by two hexadecimal digits.
std::optional<std::string> urlDecode(std::string_view s, bool plusIsSpace = true) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out.push_back(s[i] == '+' && plusIsSpace ? ' ' : s[i]);
      continue;
    }
    // Both digits must lie inside the text: in "%4", i + 2 is 2 and so is the size, which refuses
    // it. "%41" gives 4 * 16 + 1 = 65, an "A".
    if (i + 2 >= s.size() || hexValue(s[i + 1]) < 0 || hexValue(s[i + 2]) < 0) return std::nullopt;
    out.push_back(static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
    i += 2;
  }
  return out;
}

// "a=b&c=d" into the map; false at the first bad escape.
bool readQuery(std::string_view query, std::map<std::string, std::string>& into) {
  // Cuts one pair off the front per round. "a=1&&b" gives a = "1", skips the empty pair and gives
  // b an empty value; a repeated key keeps its last value.
  while (!query.empty()) {
    // With no further "&", find returns npos, and the minimum makes the rest of the query the last
    // pair.
    const std::size_t amp = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, amp);
    query.remove_prefix(std::min(amp + 1, query.size()));
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    const auto key = urlDecode(pair.substr(0, eq));
    const auto value = eq == std::string_view::npos ? std::optional<std::string>("") : urlDecode(pair.substr(eq + 1));
    if (!key || !value) return false;
    into[*key] = *value;
  }
  return true;
}

// A body length: decimal digits only, at most the cap.
pf::Result<std::size_t> lengthOf(const std::string& text) {
  // The refusal quotes at most 40 characters, as the header's value can be nearly as long as the
  // head.
  const std::string shown = text.substr(0, 40);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return pf::Result<std::size_t>::failure("Content-Length is not a number of bytes: \"" + shown + "\"");
  }
  // More digits than the cap has can only be more than the cap.
  const bool tooLong = text.size() > std::to_string(LoopbackHttpServer::kMaxBodyBytes).size();
  // The digit count is tested first because stoul throws on a number too large for its type.
  if (tooLong || std::stoul(text) > LoopbackHttpServer::kMaxBodyBytes) {
    return pf::Result<std::size_t>::failure("Content-Length " + shown + " is over " +
                                            std::to_string(LoopbackHttpServer::kMaxBodyBytes) + " bytes");
  }
  return pf::Result<std::size_t>::success(std::stoul(text));
}

struct Head {
  LoopbackHttpServer::Exchange exchange;
  std::size_t bodyLength = 0;
};

pf::Result<Head> refused(std::string why) { return pf::Result<Head>::failure(std::move(why)); }

// The request line "METHOD TARGET HTTP/1.x" into the method, path and query.
std::optional<std::string> readRequestLine(const std::string& line, LoopbackHttpServer::Exchange& e) {
  // Returns the reason for a refusal, so an empty result means success. "GET /a+b?c=d+e HTTP/1.1"
  // gives the path "/a+b" and c = "d e".
  const auto sp1 = line.find(' ');
  const auto sp2 = sp1 == std::string::npos ? sp1 : line.find(' ', sp1 + 1);
  if (sp1 == 0 || sp2 == std::string::npos || sp2 == sp1 + 1 || !line.substr(sp2 + 1).starts_with("HTTP/1.")) {
    return "a request line that is not METHOD TARGET HTTP/1.x";
  }
  e.method = line.substr(0, sp1);
  const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  const auto q = target.find('?');
  // The target is split at "?" before decoding, so an escaped "%3F" stays part of the path.
  const auto path = urlDecode(std::string_view(target).substr(0, q), false);
  if (!path) return "a path with a bad percent escape";
  e.path = *path;
  if (q != std::string::npos && !readQuery(std::string_view(target).substr(q + 1), e.query)) {
    return "a query with a bad percent escape";
  }
  return std::nullopt;
}

// The head of a request (without its blank line), or why it is refused.
pf::Result<Head> readHead(const std::string& head) {
  Head out;
  LoopbackHttpServer::Exchange& e = out.exchange;
  const std::size_t lineEnd = std::min(head.find("\r\n"), head.size());
  if (auto why = readRequestLine(head.substr(0, lineEnd), e)) return refused(*why);
  std::optional<std::string> declared;
  // Without headers lineEnd is the head's size, so pos starts beyond it and the loop does not run.
  for (std::size_t pos = lineEnd + 2; pos < head.size();) {
    const std::size_t end = std::min(head.find("\r\n", pos), head.size());
    const std::string line = head.substr(pos, end - pos);
    pos = end + 2;
    const auto colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return refused("a header line without a name and a colon");
    // Names are stored in lower case, and lookups in the headers must use that form.
    const std::string name = lower(trim(line.substr(0, colon)));
    const std::string value = trim(line.substr(colon + 1));
    // parse finds the end of a body by its Content-Length alone, so a body framed in another way
    // could not be cut out.
    if (name == "transfer-encoding") return refused("Transfer-Encoding is not taken; a body needs a Content-Length");
    // Equal repeats are accepted; differing ones would leave the body's end uncertain.
    if (name == "content-length" && declared && *declared != value) return refused("two Content-Length headers that differ");
    if (name == "content-length") declared = value;
    e.headers[name] = value;
  }
  if (declared) {
    const auto length = lengthOf(*declared);
    if (!length) return refused(length.error());
    out.bodyLength = length.value();
  }
  // Drops the port: "localhost:8080" becomes "localhost". Without a Host header the lookup adds an
  // empty entry and the host is empty.
  e.host = e.headers["host"].substr(0, e.headers["host"].rfind(':'));
  return pf::Result<Head>::success(std::move(out));
}

const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::vector<std::string> addresses, int port) : tcp_(std::move(addresses), port) {}

void LoopbackHttpServer::poll(int waitMs) {
  tcp_.poll(waitMs);
  for (int id : tcp_.connections()) {
    // Looked up anew for each id, because parsing an earlier connection runs the handler, which
    // may close connections.
    auto* c = tcp_.connection(id);
    if (c && !c->input.empty()) parse(id, c->input);
  }
}

// One request per connection is enough for the clients under test; answers close the connection.
// A request that cannot be read is answered 400 on its own connection, which is closed: one bad
// client never ends the server.
void LoopbackHttpServer::parse(int connection, std::string& input) {
  // An incomplete request stays in the input and is read again from its start at the next poll.
  const auto headEnd = input.find("\r\n\r\n");
  if (headEnd == std::string::npos || headEnd > kMaxHeadBytes) {
    // A head without its end is merely waited for until the input outgrows the cap.
    if (headEnd != std::string::npos || input.size() > kMaxHeadBytes) {
      refuse(connection, input, "its head is over " + std::to_string(kMaxHeadBytes) + " bytes");
    }
    return;
  }
  auto head = readHead(input.substr(0, headEnd));
  if (!head) {
    refuse(connection, input, head.error());
    return;
  }
  const std::size_t length = head.value().bodyLength;
  // The 4 is the blank line's "\r\n\r\n": a head of 100 bytes with a body of 20 needs 124 bytes.
  if (input.size() < headEnd + 4 + length) return;
  Exchange e = std::move(head.value().exchange);
  e.connection = connection;
  e.body = input.substr(headEnd + 4, length);
  input.erase(0, headEnd + 4 + length);
  // Taken before the exchange is added, so the first gets 1 and exchange() finds it at id - 1.
  e.id = static_cast<int>(exchanges_.size()) + 1;
  keptBodyBytes_ += e.body.size();
  exchanges_.push_back(std::move(e));
  // The exchange is already in the list, so the handler can answer it by its id or leave it among
  // the waiting ones.
  if (handler_) handler_(*this, exchanges_.back());
  // Runs after the handler, which therefore still sees the whole body.
  letGoOfOldBodies();
}

void LoopbackHttpServer::letGoOfOldBodies() {
  // Goes from the oldest body on until the total is within the limit. Unanswered exchanges keep
  // theirs, so the total can stay above it.
  for (std::size_t at = oldestKeptBody_; at < exchanges_.size() && keptBodyBytes_ > kKeptBodyBytes; ++at) {
    Exchange& old = exchanges_[at];
    if (!old.answered) continue;
    keptBodyBytes_ -= old.body.size();
    // The swap gives the memory back, which clear() need not do.
    std::string().swap(old.body);
    // The mark moves past an unbroken run of emptied bodies. With the first and third answered and
    // the second waiting, it stops at the second; the third is emptied too and later counts as 0
    // bytes.
    if (at == oldestKeptBody_) ++oldestKeptBody_;
  }
}

void LoopbackHttpServer::refuse(int connection, std::string& input, const std::string& why) {
  std::fprintf(stderr, "loopback server: HTTP connection %d sent a malformed request (%s); it is answered 400 and closed\n",
               connection, why.c_str());
  refused_.emplace_back(connection, why);
  // Whatever is left cannot be split into requests, and poll would parse it again if it stayed.
  input.clear();
  tcp_.send(connection, "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain\r\nContent-Length: " +
                            std::to_string(why.size()) + "\r\nConnection: close\r\n\r\n" + why);
  tcp_.close(connection);
}

LoopbackHttpServer::Exchange* LoopbackHttpServer::exchange(int id) {
  // Ids count from 1; any other number gives null, on which the answering methods do nothing.
  return id >= 1 && id <= static_cast<int>(exchanges_.size()) ? &exchanges_[id - 1] : nullptr;
}

void LoopbackHttpServer::answer(int exchangeId, int status, const std::string& body, const std::string& contentType) {
  reply(exchangeId, status, "Content-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n",
        body);
}

void LoopbackHttpServer::answerUntilClose(int exchangeId, int status, const std::string& body) {
  // No Content-Length is sent, so the client knows the body's end by the closed connection.
  reply(exchangeId, status, "", body);
}

void LoopbackHttpServer::answerPartly(int exchangeId, int status, std::size_t length, const std::string& firstBytes) {
  Exchange* e = exchange(exchangeId);
  if (!e || e->answered) return;
  // Counts as answered from here, though the connection stays open for sendPart. With a length of
  // 10 and "abcd" sent, 6 bytes are still owed; nothing here checks the sum.
  e->answered = true;
  tcp_.send(e->connection, "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                               "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" +
                               firstBytes);
}

void LoopbackHttpServer::sendPart(int exchangeId, const std::string& bytes) {
  Exchange* e = exchange(exchangeId);
  auto* c = e ? tcp_.connection(e->connection) : nullptr;
  // Bytes for a connection that is gone or no longer open are dropped.
  if (c && c->open) tcp_.send(e->connection, bytes);
}

void LoopbackHttpServer::reply(int exchangeId, int status, const std::string& headers, const std::string& body) {
  Exchange* e = exchange(exchangeId);
  // A second answer to the same exchange is ignored.
  if (!e || e->answered) return;
  e->answered = true;
  // The headers passed in must each end with "\r\n", because the Connection line follows them
  // directly.
  const std::string head =
      "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n" + headers + "Connection: close\r\n\r\n";
  tcp_.send(e->connection, head + body);
  tcp_.close(e->connection);
}

std::vector<int> LoopbackHttpServer::waiting() const {
  // The ids come in the order the requests arrived.
  std::vector<int> ids;
  for (const auto& e : exchanges_) {
    if (!e.answered) ids.push_back(e.id);
  }
  return ids;
}

}  // namespace testsupport
