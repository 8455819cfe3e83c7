#include "support/hall/LoopbackHttpServer.h"

#include <algorithm>
#include <cctype>

namespace testsupport {
namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  auto e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::string urlDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(s[i] == '+' ? ' ' : s[i]);
    }
  }
  return out;
}

const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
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
    auto* c = tcp_.connection(id);
    if (c && !c->input.empty()) parse(id, c->input);
  }
}

// One request per connection is enough for the clients under test; answers close the connection.
void LoopbackHttpServer::parse(int connection, std::string& input) {
  auto headerEnd = input.find("\r\n\r\n");
  if (headerEnd == std::string::npos) return;
  Exchange e;
  e.connection = connection;
  std::size_t lineEnd = input.find("\r\n");
  std::string requestLine = input.substr(0, lineEnd);
  auto sp1 = requestLine.find(' ');
  auto sp2 = requestLine.find(' ', sp1 + 1);
  e.method = requestLine.substr(0, sp1);
  std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  auto q = target.find('?');
  e.path = target.substr(0, q);
  if (q != std::string::npos) {
    std::string query = target.substr(q + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
      auto amp = query.find('&', start);
      std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
      auto eq = pair.find('=');
      if (!pair.empty()) e.query[urlDecode(pair.substr(0, eq))] = eq == std::string::npos ? "" : urlDecode(pair.substr(eq + 1));
      if (amp == std::string::npos) break;
      start = amp + 1;
    }
  }
  std::size_t pos = lineEnd + 2;
  while (pos < headerEnd) {
    std::size_t end = input.find("\r\n", pos);
    std::string line = input.substr(pos, end - pos);
    auto colon = line.find(':');
    if (colon != std::string::npos) e.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
    pos = end + 2;
  }
  std::size_t length = e.headers.count("content-length") ? std::stoul(e.headers["content-length"]) : 0;
  if (input.size() < headerEnd + 4 + length) return;
  e.body = input.substr(headerEnd + 4, length);
  input.erase(0, headerEnd + 4 + length);
  e.host = e.headers["host"].substr(0, e.headers["host"].rfind(':'));
  e.id = static_cast<int>(exchanges_.size()) + 1;
  exchanges_.push_back(std::move(e));
  if (handler_) handler_(*this, exchanges_.back());
}

LoopbackHttpServer::Exchange* LoopbackHttpServer::exchange(int id) {
  return id >= 1 && id <= static_cast<int>(exchanges_.size()) ? &exchanges_[id - 1] : nullptr;
}

void LoopbackHttpServer::answer(int exchangeId, int status, const std::string& body, const std::string& contentType) {
  reply(exchangeId, status, "Content-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n",
        body);
}

void LoopbackHttpServer::answerUntilClose(int exchangeId, int status, const std::string& body) {
  reply(exchangeId, status, "", body);
}

void LoopbackHttpServer::answerPartly(int exchangeId, int status, std::size_t length, const std::string& firstBytes) {
  Exchange* e = exchange(exchangeId);
  if (!e || e->answered) return;
  e->answered = true;
  tcp_.send(e->connection, "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                               "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" +
                               firstBytes);
}

void LoopbackHttpServer::sendPart(int exchangeId, const std::string& bytes) {
  Exchange* e = exchange(exchangeId);
  auto* c = e ? tcp_.connection(e->connection) : nullptr;
  if (c && c->open) tcp_.send(e->connection, bytes);
}

void LoopbackHttpServer::reply(int exchangeId, int status, const std::string& headers, const std::string& body) {
  Exchange* e = exchange(exchangeId);
  if (!e || e->answered) return;
  e->answered = true;
  const std::string head =
      "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n" + headers + "Connection: close\r\n\r\n";
  tcp_.send(e->connection, head + body);
  tcp_.close(e->connection);
}

std::vector<int> LoopbackHttpServer::waiting() const {
  std::vector<int> ids;
  for (const auto& e : exchanges_) {
    if (!e.answered) ids.push_back(e.id);
  }
  return ids;
}

}  // namespace testsupport
