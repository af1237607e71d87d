#include "Shapes.h"

#include <algorithm>

namespace quintrel::seqc {
namespace {

using u128 = unsigned __int128;
using i128 = __int128;

u128 Choose(int n, int k) {
  u128 c = 1;
  for (int i = 1; i <= k; ++i) c = c * u128(n - k + i) / u128(i);
  return c;
}

u128 Factorial(int n) {
  u128 f = 1;
  for (int i = 2; i <= n; ++i) f *= u128(i);
  return f;
}

i128 Abs(i128 v) { return v < 0 ? -v : v; }

}  // namespace

const std::vector<TShape>& AllShapes() {
  static const std::vector<TShape> shapes = [] {
    std::vector<TShape> all;
    for (int s = 9; s >= 0; --s)
      for (int h = 9; h >= 0; --h)
        for (int d = 9; d >= 0; --d) {
          int c = 13 - s - h - d;
          if (c >= 0 && c <= 9) all.push_back({s, h, d, c});
        }
    return all;
  }();
  return shapes;
}

std::vector<TShape> ShapesOfTerm(const std::string& term, bool& exact) {
  exact = false;
  std::vector<TShape> out;
  auto pattern = [&](TShape lengths) {
    std::sort(lengths.begin(), lengths.end());
    for (const TShape& s : AllShapes()) {
      TShape sorted = s;
      std::sort(sorted.begin(), sorted.end());
      if (sorted == lengths) out.push_back(s);
    }
  };
  if (term == "balanced") {
    pattern({4, 3, 3, 3});
    pattern({4, 4, 3, 2});
    pattern({5, 3, 3, 2});
    return out;
  }
  if (term == "any") return AllShapes();
  // d?d?d?d with one kind of separator.
  if (term.size() != 7) return out;
  char sep = term[1];
  if (sep != '-' && sep != '=') return out;
  TShape lengths{};
  for (int i = 0; i < 4; ++i) {
    char c = term[2 * i];
    if (c < '0' || c > '9' || (i < 3 && term[2 * i + 1] != sep)) return out;
    lengths[i] = c - '0';
  }
  if (lengths[0] + lengths[1] + lengths[2] + lengths[3] != 13) return out;
  if (sep == '=') {
    exact = true;
    out.push_back(lengths);
  } else {
    pattern(lengths);
  }
  return out;
}

std::string ExactText(const TShape& shape) {
  std::string t;
  for (int i = 0; i < 4; ++i) {
    if (i) t += '=';
    t += char('0' + shape[i]);
  }
  return t;
}

u128 HandWeight(const TShape& shape) {
  u128 w = 1;
  for (int l : shape) w *= Choose(13, l);
  return w;
}

u128 LayoutWeight(const std::array<TShape, 4>& seats) {
  u128 w = 1;
  for (int suit = 0; suit < 4; ++suit) {
    u128 ways = Factorial(13);
    for (const TShape& s : seats) ways /= Factorial(s[suit]);
    w *= ways;
  }
  return w;
}

std::vector<std::vector<int>> ShareOut(const std::vector<u128>& weights, int records) {
  const int items = int(weights.size());
  if (items == 0 || records < 1 || items > records * GroupsPerList) return {};
  u128 total = 0;
  for (u128 w : weights) total += w;

  // Shares for t groups in all: one each, then group by group to the item
  // furthest below its due t * weight / total. Returns the error, the sum
  // of |due - share| scaled by total.
  auto share = [&](int t, std::vector<int>& counts) {
    counts.assign(items, 1);
    for (int extra = items; extra < t; ++extra) {
      int best = 0;
      i128 bestGap = 0;
      for (int i = 0; i < items; ++i) {
        i128 gap = i128(u128(t) * weights[i]) - i128(u128(counts[i]) * total);
        if (i == 0 || gap > bestGap) best = i, bestGap = gap;
      }
      ++counts[best];
    }
    i128 error = 0;
    for (int i = 0; i < items; ++i) {
      error += Abs(i128(u128(t) * weights[i]) - i128(u128(counts[i]) * total));
    }
    return error;
  };

  // The error of t groups is error / (t * total): compare across lengths
  // by cross-multiplying.
  int bestLength = 0;
  i128 bestError = 0;
  std::vector<int> bestCounts, counts;
  for (int g = (items + records - 1) / records; g <= GroupsPerList; ++g) {
    int t = g * records;
    i128 error = share(t, counts);
    if (bestLength == 0 || error * (bestLength * records) < bestError * t) {
      bestLength = g;
      bestError = error;
      bestCounts = counts;
    }
  }

  std::vector<std::vector<int>> lists(records);
  int slot = 0;
  for (int i = 0; i < items; ++i) {
    for (int n = 0; n < bestCounts[i]; ++n) lists[slot++ % records].push_back(i);
  }
  return lists;
}

}  // namespace quintrel::seqc
