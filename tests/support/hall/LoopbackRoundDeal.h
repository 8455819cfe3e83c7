#pragma once
#include <vector>

namespace testsupport {

// A fixture deal of the loopback round referee: the four hands in desk order (the banker's holds
// his fourteenth tile last), what the seats draw, and the tiles on which each seat, played by the
// referee, wins by its own draw.
struct LoopbackRoundDeal {
  std::vector<std::vector<int>> hands;
  // The wall's draws in order; a round whose wall is empty when a seat must draw ends as a flow.
  std::vector<int> wall;
  // Where the wall is empty from the start, each seat draws this tile at every turn.
  std::vector<int> seatDraws;
  std::vector<std::vector<int>> waits;

  // The national-standard deal: the banker holds nine gates and wins at once.
  static const LoopbackRoundDeal& national();
  // The two-player national-standard deal: the national deal's first two seats.
  static const LoopbackRoundDeal& twoPlayer();
  // The Sichuan deal of 108 suit tiles: the banker holds nine gates of characters, the third seat
  // nine gates of dots and wins on his first draw; every hand keeps clear of one suit. The Guiyang
  // games, of suit tiles too, are dealt it.
  static const LoopbackRoundDeal& sichuan();
};

}  // namespace testsupport
