#pragma once
#include <cstddef>
#include <vector>

namespace mj {

// Decides a claim window: the seats named by the last action's next uids answer one by one, and
// the window closes when every seat that could still outrank the best answer has answered.
// Priority is the action number itself; a pass only withdraws its seat; answers of the highest
// number stand together (several wins on one tile).
class SeatClaimResolver {
 public:
  // One seat, in seat order, with its pending answer when it has one.
  struct Seat {
    int uid = 0;
    bool hasAnswer = false;
    int action = 0;
    std::vector<int> competeUids;
  };

  enum class Outcome { kUndecided, kAllPassed, kDecided };

  struct Result {
    Outcome outcome = Outcome::kUndecided;
    // kDecided: the positions in the seat list of the standing answers, the first being the one
    // that wins (the earlier seat of the window on equal numbers).
    std::vector<std::size_t> winners;
    // kUndecided: the first seat of the window still to answer.
    int waitingUid = 0;
  };

  static Result resolve(const std::vector<int>& nextUids, const std::vector<Seat>& seats);

 private:
  // Keeps in the window only the answering seat and the seats its answer names, in their order.
  static void narrow(std::vector<int>& window, const Seat& seat);
};

}  // namespace mj
