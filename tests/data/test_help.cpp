// The help files and system summaries in the data folder: each one is
// there, opens at its "Contents" anchor and links only to anchors that
// exist, and each summary's headline tables agree with its bidding
// system's source, call for call.
#include <gtest/gtest.h>

#include "DataTestSupport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SeqSource.h"
#include "dealer/RecordCheck.h"
#include "model/CommaText.h"
#include "model/Common.h"
#include "model/Types.h"

namespace {

using namespace quintrel;
using namespace quintrel::datatest;

const char* const HelpFiles[] = {"English.html", "Danish.html", "French.html", "German.html",
                                 "Swedish.html"};

// The summary codes with the source of each system.
struct TSummarised {
  const char* Code;
  const char* Source;
};
const TSummarised Summaries[] = {{"Dk-Basic", "danish.bids"}, {"StdG", "german.bids"},
                                 {"SIF", "french.bids"},      {"SwMS", "swedish.bids"},
                                 {"Acol", "acol.bids"},       {"StdA", "stdam.bids"}};

std::vector<std::string> AllFiles() {
  std::vector<std::string> files(std::begin(HelpFiles), std::end(HelpFiles));
  for (const TSummarised& summary : Summaries)
    for (const char* version : {"-E.html", "-D.html"}) files.push_back(summary.Code + std::string(version));
  return files;
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1].str());
  return found;
}

// The anchors the help viewer can jump to: <a name="...">.
std::set<std::string> Anchors(const std::string& html) {
  const std::vector<std::string> names = Matches(html, std::regex(R"re(<a\s+name="([^"]*)")re"));
  return {names.begin(), names.end()};
}

TEST(HelpFiles, EachOpensAtContentsAndLinksOnlyToAnchorsThatExist) {
  std::map<std::string, std::string> texts;
  for (const std::string& file : AllFiles()) {
    texts[file] = ReadText(DataDir + file);
    ASSERT_FALSE(texts[file].empty()) << file << " is missing from the data folder";
  }
  for (const auto& [file, html] : texts) {
    SCOPED_TRACE(file);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    const std::vector<std::string> names = Matches(html, std::regex(R"re(<a\s+name="([^"]*)")re"));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "an anchor is named twice";
    EXPECT_TRUE(Anchors(html).count("Contents"));
    // Every link leads to an anchor, in this file or in another help file.
    for (const std::string& link : Matches(html, std::regex(R"re(href="([^"]*)")re"))) {
      const std::size_t hash = link.find('#');
      const std::string target = hash == std::string::npos ? link : link.substr(0, hash);
      const std::string anchor = hash == std::string::npos ? "" : link.substr(hash + 1);
      const std::string& other = target.empty() ? html : texts[target];
      EXPECT_FALSE(other.empty()) << link << ": no such help file";
      if (!anchor.empty()) {
        EXPECT_TRUE(Anchors(other).count(anchor)) << link;
      }
    }
  }
}

// ---- The summaries' headline tables against the sources ----

// The text of an HTML fragment: tags removed.
std::string PlainText(const std::string& html) {
  return std::regex_replace(html, std::regex("<[^>]*>"), "");
}

// The rows of the table with the given class, each as its cells' texts.
std::vector<std::vector<std::string>> TableRows(const std::string& html, const std::string& kind) {
  std::vector<std::vector<std::string>> rows;
  const std::size_t start = html.find("<table class=\"" + kind + "\"");
  if (start == std::string::npos) return rows;
  const std::string table = html.substr(start, html.find("</table>", start) - start);
  for (const std::string& row : Matches(table, std::regex(R"re(<tr>([\s\S]*?)</tr>)re"))) {
    std::vector<std::string> cells = Matches(row, std::regex(R"re(<td>([\s\S]*?)</td>)re"));
    if (cells.empty()) continue;  // the title row
    for (std::string& cell : cells) cell = PlainText(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The calls a cell names, as call texts ("1H", "2N", "P"): a level and a
// suit symbol or NT (UT in Danish), or the word for pass.
std::vector<std::string> CallsOf(const std::string& cell) {
  std::vector<std::string> calls;
  const std::regex call(R"re(([1-7])\s?(♣|♦|♥|♠|NT|UT)|\b(Pass|Pas)\b)re");
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), call);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[3].matched) {
      calls.push_back("P");
      continue;
    }
    const std::string strain = m[2].str();
    const char letter = strain == "♣" ? 'C' : strain == "♦" ? 'D' : strain == "♥" ? 'H'
                        : strain == "♠" ? 'S' : 'N';
    calls.push_back(m[1].str() + letter);
  }
  return calls;
}

// A range as a summary writes it: "15–17", "22+", "6" (exactly).
struct TRange {
  int Low = 0;
  std::optional<int> High;  // none for "22+"
};
std::optional<TRange> RangeOf(const std::string& cell) {
  std::smatch m;
  if (std::regex_search(cell, m, std::regex(R"re(^\s*(\d+)\s*(–|-)\s*(\d+))re")))
    return TRange{std::stoi(m[1]), std::stoi(m[3])};
  if (std::regex_search(cell, m, std::regex(R"re(^\s*(\d+)\+)re"))) return TRange{std::stoi(m[1]), {}};
  if (std::regex_search(cell, m, std::regex(R"re(^\s*(\d+)\s*$)re")))
    return TRange{std::stoi(m[1]), std::stoi(m[1])};
  return std::nullopt;
}

// What the source deals for one call: the points and the length of the
// call's suit in the bidder's hand, lowest and highest over every record.
struct TDealt {
  int LowPoints = 99, HighPoints = -1, LowLength = 99, HighLength = -1;
  void AddPoints(int low, int high) {
    LowPoints = std::min(LowPoints, low);
    HighPoints = std::max(HighPoints, high);
  }
  void AddLength(int length) {
    LowLength = std::min(LowLength, length);
    HighLength = std::max(HighLength, length);
  }
};

struct TSourceFacts {
  std::map<std::string, TDealt> Openings;     // by N or S, as the first call that is not a pass
  std::map<std::string, TDealt> NTResponses;  // by partner over our 1NT and a pass
};

// Record seats 1..4 (index 0..3): the seat's points range.
std::pair<int, int> PointsOf(const dealer::TSequenceRecord& record, int seat) {
  dealer::THcpRanges ranges;
  EXPECT_EQ(dealer::ReadHcpRanges(record.HcpRanges.Text(), ranges), "");
  return {ranges[seat + 1].Min, ranges[seat + 1].Max};
}

// The seat's possible lengths of a suit (0 spades .. 3 clubs) over the
// shape groups of its list (seat 1's groups unless the record is split).
std::vector<int> LengthsOf(const dealer::TSequenceRecord& record, int seat, int suit) {
  const int groups = dealer::ShapeGroupCount(record.Shapes[record.SplitMode() ? seat : 0]);
  std::vector<int> lengths;
  for (int group = 0; group < groups; ++group)
    lengths.push_back(dealer::ShapeCards(record, seat + 1, group, suit + 1));
  return lengths;
}

TSourceFacts FactsOf(const std::string& source) {
  const seqc::TCompiledSystem system = seqc::CompileSystem(ReadText(SystemsDir + source), Tables());
  EXPECT_TRUE(system.Ok()) << source;
  TSourceFacts facts;
  for (const seqc::TCompiledSequence& sequence : system.Sequences)
    for (const dealer::TSequenceRecord& record : sequence.Records) {
      std::vector<TBidCode> calls;
      for (const std::string& text : SplitCommaText(record.Bids.Text())) calls.push_back(BidTextToCode(text));
      const int dealer = record.DealerChar - '1';
      const auto first =
          std::find_if(calls.begin(), calls.end(), [](TBidCode c) { return c != CallPass; });
      if (first == calls.end()) continue;
      const int index = int(first - calls.begin());
      const int opener = (dealer + index) % 4;
      if (opener % 2 != 0 || !IsContractBid(*first)) continue;  // their opening
      TDealt& dealt = facts.Openings[CallShortText(*first)];
      const auto [low, high] = PointsOf(record, opener);
      dealt.AddPoints(low, high);
      if (BidStrain(*first) != NoTrump)
        for (int length : LengthsOf(record, opener, 3 - BidStrain(*first))) dealt.AddLength(length);
      // Partner's answer to 1NT when the next hand passes.
      if (*first == MakeBid(1, NoTrump) && index + 2 < int(calls.size()) &&
          calls[index + 1] == CallPass) {
        const auto [rlow, rhigh] = PointsOf(record, (opener + 2) % 4);
        facts.NTResponses[CallShortText(calls[index + 2])].AddPoints(rlow, rhigh);
      }
    }
  return facts;
}

// Whether the summary states the dealt points: the dealt ones within the
// stated range, and the stated lowest the lowest dealt; exact at both
// ends when exact is set.
void ExpectPoints(const TRange& stated, const TDealt& dealt, bool lowestExact, bool exact,
                  const std::string& what) {
  if (lowestExact || exact) {
    EXPECT_EQ(stated.Low, dealt.LowPoints) << what << ": lowest points";
  } else {
    EXPECT_LE(stated.Low, dealt.LowPoints) << what << ": lowest points";
  }
  if (stated.High) {
    if (exact) {
      EXPECT_EQ(*stated.High, dealt.HighPoints) << what << ": highest points";
    } else {
      EXPECT_GE(*stated.High, dealt.HighPoints) << what << ": highest points";
    }
  }
}

void ExpectLengths(const TRange& stated, const TDealt& dealt, const std::string& what) {
  EXPECT_LE(stated.Low, dealt.LowLength) << what << ": shortest suit dealt";
  if (stated.High) {
    EXPECT_GE(*stated.High, dealt.HighLength) << what << ": longest suit dealt";
  }
}

// The calls a table names, with the row that names each.
std::map<std::string, std::vector<std::string>> RowsByCall(
    const std::vector<std::vector<std::string>>& rows) {
  std::map<std::string, std::vector<std::string>> byCall;
  for (const std::vector<std::string>& row : rows)
    for (const std::string& call : CallsOf(row[0])) byCall[call] = row;
  return byCall;
}

template <typename T>
std::set<std::string> Keys(const std::map<std::string, T>& map) {
  std::set<std::string> keys;
  for (const auto& [key, value] : map) keys.insert(key);
  return keys;
}

TEST(Summaries, HeadlineTablesAgreeWithTheSystemsSource) {
  for (const TSummarised& summary : Summaries) {
    const TSourceFacts facts = FactsOf(summary.Source);
    for (const char* version : {"-E.html", "-D.html"}) {
      const std::string file = summary.Code + std::string(version);
      SCOPED_TRACE(file);
      const std::string html = ReadText(DataDir + file);
      ASSERT_FALSE(html.empty());

      // Every opening the source makes has its row, and no other.
      const std::vector<std::vector<std::string>> openings = TableRows(html, "openings");
      const auto byCall = RowsByCall(openings);
      EXPECT_EQ(Keys(byCall), Keys(facts.Openings));
      for (const std::vector<std::string>& row : openings) {
        ASSERT_GE(row.size(), 3u);
        TDealt dealt;
        bool notrump = false;
        for (const std::string& call : CallsOf(row[0])) {
          const auto found = facts.Openings.find(call);
          if (found == facts.Openings.end()) continue;
          dealt.AddPoints(found->second.LowPoints, found->second.HighPoints);
          if (found->second.HighLength >= 0) {
            dealt.AddLength(found->second.LowLength);
            dealt.AddLength(found->second.HighLength);
          }
          notrump = notrump || call.back() == 'N';
        }
        if (dealt.HighPoints < 0) continue;
        const std::optional<TRange> points = RangeOf(row[1]);
        ASSERT_TRUE(points) << row[0] << ": no points range";
        // The notrump openings and the weak ones are defined by their
        // range: both ends must be what is dealt.
        const bool weak = points->High && *points->High <= 11;
        ExpectPoints(*points, dealt, true, notrump || weak, row[0]);
        if (const std::optional<TRange> length = RangeOf(row[2]); length && dealt.HighLength >= 0)
          ExpectLengths(*length, dealt, row[0]);
      }

      // The answers to 1NT.
      const std::vector<std::vector<std::string>> answers = TableRows(html, "nt-responses");
      const auto answerByCall = RowsByCall(answers);
      EXPECT_EQ(Keys(answerByCall), Keys(facts.NTResponses));
      for (const auto& [call, row] : answerByCall) {
        const auto found = facts.NTResponses.find(call);
        if (found == facts.NTResponses.end()) continue;
        const std::optional<TRange> points = RangeOf(row.at(1));
        ASSERT_TRUE(points) << "1NT-" << call << ": no points range";
        ExpectPoints(*points, found->second, false, false, "1NT-" + call);
      }
    }
  }
}

}  // namespace
