#include "play/StoredList.h"

namespace quintrel::play {

TStoredListVars StoredList;

bool TStoredList::Find(const std::string& key, std::size_t& index) const {
  // Kept in signed numbers: High starts at -1 for an empty list.
  std::ptrdiff_t low = 0, high = std::ptrdiff_t(nodes_.size()) - 1;
  bool found = false;
  while (low <= high) {
    const std::ptrdiff_t mid = (low + high) / 2;
    const int order = nodes_[mid]->Key.compare(key);
    if (order < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (order == 0) found = true;
    }
  }
  index = std::size_t(low);
  return found;
}

TSearchNode& TStoredList::Insert(std::size_t index, std::unique_ptr<TSearchNode> node) {
  if (index > nodes_.size()) index = nodes_.size();
  return **nodes_.insert(nodes_.begin() + std::ptrdiff_t(index), std::move(node));
}

// The current node goes with the list's nodes, so it never names a freed
// one.
void TStoredList::Clear() {
  StoredList.CurrentNode = nullptr;
  nodes_.clear();
}

void TStoredList::Delete(std::size_t index) {
  if (index >= nodes_.size()) return;
  if (StoredList.CurrentNode == nodes_[index].get()) StoredList.CurrentNode = nullptr;
  nodes_.erase(nodes_.begin() + std::ptrdiff_t(index));
}

}  // namespace quintrel::play
