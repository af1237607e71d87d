// Hand shapes of the source form and how a set of them is shared out over
// the five-character groups of the records' shape lists.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quintrel::seqc {

// Cards in spades, hearts, diamonds and clubs.
using TShape = std::array<int, 4>;

inline constexpr int GroupsPerList = 16;  // 80 characters, 5 a group

// Every shape of 13 cards with at most 9 in a suit (a group holds one
// digit a suit), spades first, longest spades first.
const std::vector<TShape>& AllShapes();

// "5=3=3=2" (exact), "4-3-3-3" (every order), "balanced": the shapes a
// term stands for, in the order of AllShapes. Empty when the text is no
// shape term; exact is set for the "=" form.
std::vector<TShape> ShapesOfTerm(const std::string& term, bool& exact);
std::string ExactText(const TShape& shape);  // "5=3=3=2"

// How many hands of 13 cards have this shape, and how many deals give the
// four seats these shapes: the weights of their natural frequencies.
unsigned __int128 HandWeight(const TShape& shape);
unsigned __int128 LayoutWeight(const std::array<TShape, 4>& seats);

// Shares out groups to the items of a set so that each item comes up about
// as often as its weight says and at least once: records lists of the same
// length g (at most GroupsPerList), one per record, each item's groups
// going to the records in turn. The length is the one whose shares come
// closest to the weights (the shortest of equals). Empty when the items do
// not fit (more than records * GroupsPerList of them).
std::vector<std::vector<int>> ShareOut(const std::vector<unsigned __int128>& weights,
                                       int records);

}  // namespace quintrel::seqc
