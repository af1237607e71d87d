// The look-ahead's position cache: search nodes kept in a list sorted by
// their position key, found by binary search. The list owns its nodes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Types.h"

namespace quintrel::play {

// Candidate cards for the seat to move, best first; 0 marks an empty
// element and the filled elements come first.
using TCandidates = std::array<TCardCode, 5>;

// One searched position.
struct TSearchNode {
  TCandidates Candidates{};
  std::int32_t BestCard = 0;       // best candidate found so far
  std::uint8_t NodeTop = 0;        // CardsPlayed at the position
  std::int8_t Result = 14;         // defenders' tricks from here on; 14 not yet known
  std::uint8_t Count = 0;          // candidates to try (at most 4)
  std::uint8_t LastTried = 255;    // last candidate tried at full width; 255 none
  std::uint8_t DefenderToMove = 0;
  std::string Key;                 // the position key, at most 60 characters
};

class TStoredList {
 public:
  // Frees every node and empties the list.
  void Clear();
  std::size_t Count() const { return nodes_.size(); }
  // The number of nodes the list is set up for; it grows by itself beyond.
  std::size_t Capacity() const { return capacity_; }
  void SetCapacity(std::size_t capacity) {
    capacity_ = capacity;
    nodes_.reserve(capacity);
  }
  const std::string& Key(std::size_t index) const { return nodes_[index]->Key; }
  TSearchNode& Node(std::size_t index) { return *nodes_[index]; }

  // Binary search by key (byte by byte, then by length). True when a node
  // has the key; index is then its place, otherwise where it belongs.
  bool Find(const std::string& key, std::size_t& index) const;
  // Stores the node at index (the place Find gave) and returns it.
  TSearchNode& Insert(std::size_t index, std::unique_ptr<TSearchNode> node);
  // Removes the node at index and frees it.
  void Delete(std::size_t index);

 private:
  std::vector<std::unique_ptr<TSearchNode>> nodes_;
  std::size_t capacity_ = 0;
};

// The module's variable: the node last found or made by ChooseCard; null
// when the position's node was not kept (one candidate, no search, or no
// memory for it).
struct TStoredListVars {
  TSearchNode* CurrentNode = nullptr;
};

extern TStoredListVars StoredList;

}  // namespace quintrel::play
