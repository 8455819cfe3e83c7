#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/hall/LoopbackTcpServer.h"

namespace testsupport {

// An HTTP/1.1 server on loopback for tests. Each request becomes an exchange that the handler may
// answer at once or leave waiting, to be answered later in any order (or never). A request it
// cannot read (a bad request line, percent escape or header line, a length that is no number or
// over the cap, a head over its cap, a Transfer-Encoding) is answered 400 with the reason and its
// connection closed; the server serves the others on. Every exchange is kept for the test to read,
// but the bodies of answered ones only while all the bodies kept stay within kKeptBodyBytes: beyond
// it the oldest answered bodies are let go, so that a server that runs for hours stays small.
class LoopbackHttpServer {
 public:
  static constexpr std::size_t kMaxHeadBytes = 16 * 1024;
  static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
  static constexpr std::size_t kKeptBodyBytes = 16 * kMaxBodyBytes;
  struct Exchange {
    int id = 0;
    std::string method;
    std::string path;                            // without the query
    std::map<std::string, std::string> query;    // decoded "a=b&c=d"
    std::map<std::string, std::string> headers;  // names in lower case
    std::string host;                            // the Host header without the port
    std::string body;  // emptied once let go
    bool answered = false;
    int connection = -1;
  };
  using Handler = std::function<void(LoopbackHttpServer&, Exchange&)>;

  // On the given port, or (0) one the system chooses.
  explicit LoopbackHttpServer(std::vector<std::string> addresses = {"127.0.0.1"}, int port = 0);

  int port() const { return tcp_.port(); }
  // The connections underneath: stopping, listening again, standing still.
  LoopbackTcpServer& connections() { return tcp_; }
  void setHandler(Handler handler) { handler_ = std::move(handler); }
  void poll(int waitMs = 1);

  void answer(int exchangeId, int status, const std::string& body,
              const std::string& contentType = "application/octet-stream");
  // An answer that declares no length: its body ends where the connection closes.
  void answerUntilClose(int exchangeId, int status, const std::string& body);
  // The head of an answer declaring `length` bytes of body, and the first of them; the connection
  // stays open for sendPart, as a slow or stalled server's would.
  void answerPartly(int exchangeId, int status, std::size_t length, const std::string& firstBytes);
  // More of a partly sent body (nothing once the client has gone).
  void sendPart(int exchangeId, const std::string& bytes);
  std::vector<int> waiting() const;  // exchanges not yet answered, in order of arrival
  const std::vector<Exchange>& exchanges() const { return exchanges_; }
  Exchange* exchange(int id);
  // The connections answered 400, with the reason.
  const std::vector<std::pair<int, std::string>>& refusedRequests() const { return refused_; }
  std::size_t keptBodyBytes() const { return keptBodyBytes_; }

 private:
  // Lets go of the oldest answered bodies while the kept ones are over kKeptBodyBytes.
  void letGoOfOldBodies();
  void parse(int connection, std::string& input);
  void refuse(int connection, std::string& input, const std::string& why);
  void reply(int exchangeId, int status, const std::string& headers, const std::string& body);

  LoopbackTcpServer tcp_;
  Handler handler_;
  std::vector<Exchange> exchanges_;
  std::vector<std::pair<int, std::string>> refused_;
  std::size_t keptBodyBytes_ = 0;
  std::size_t oldestKeptBody_ = 0;  // the index below which every answered body is let go
};

}  // namespace testsupport
