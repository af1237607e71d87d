#include "dealer/ZetUnit.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "dealer/RecordCheck.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "model/Services.h"

namespace quintrel::dealer {

TDealer TheDealer(Game.Random);

namespace {

constexpr std::string_view HonourLetters = "AKQJ";
constexpr std::string_view SpotLetters = "T98765432";  // dealt from the ten down

// The seat a record seat takes: record seat 1 North (flip 0) or South (1).
constexpr TSeat BoardSeat(int recordSeat, int flip) { return TSeat((recordSeat - 1 + 2 * flip) & 3); }

// Walks seats 1..4 with weights w, from a draw t counted from 1; 5 when
// the weights are spent before t is (only with no weight at all).
int WeightedSeat(const std::int64_t w[5], std::int64_t t) {
  int seat = 1;
  while (seat <= 4 && t > w[seat]) t -= w[seat++];
  return seat;
}

std::string LeafName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TIoResult TDealer::LoadDealTables(const std::string& dataFolder) {
  TIoResult result = dealer::LoadDealTables(dataFolder, Tables);
  if (result) tablesLoaded_ = true;
  return result;
}

void TDealer::SetDealTables(const TOddsTable& odds12, const TOddsTable& odds3) {
  Tables.Odds12 = odds12;
  Tables.Odds3 = odds3;
  Tables.HonourOdds = MakeHonourOdds();
  tablesLoaded_ = true;
}

void TDealer::ForgetBadRecords() {
  badFile_.clear();
  badFileCount_ = 0;
  badRecords_.clear();
}

bool TDealer::ReadRandomSequence(const TSeqFile& file) {
  RecordNumber = std::int32_t(Random->RandomInt(std::uint32_t(std::max(file.Count(), 0))));
  TSequenceBytes bytes;
  if (!file.ReadRecord(RecordNumber, bytes)) return false;
  SequenceRecord = DecodeSequenceRecord(bytes);
  return true;
}

TStepResult TDealer::DealShapes() {
  for (auto& seat : Patterns) std::fill(std::begin(seat), std::end(seat), 0);
  const TSequenceRecord& r = SequenceRecord;
  if (!r.SplitMode()) {
    int m = int(Random->RandomInt(std::uint32_t(ShapeGroupCount(r.Shapes[0]))));
    for (int seat = 1; seat <= 4; ++seat) {
      for (int suit = 1; suit <= 4; ++suit) Patterns[seat][suit] = ShapeCards(r, seat, m, suit);
    }
    return TStepResult::Done;
  }

  // Split mode: seats 1 and 3 take groups of their own lists; the cards
  // they leave are shared out between seats 2 and 4 at random, every
  // arrangement of thirteen cards each being equally likely, until
  // neither holds seven cards in a suit or more than ten in two suits.
  int m1 = int(Random->RandomInt(std::uint32_t(ShapeGroupCount(r.Shapes[0]))));
  int m3 = int(Random->RandomInt(std::uint32_t(ShapeGroupCount(r.Shapes[2]))));
  for (int suit = 1; suit <= 4; ++suit) {
    Patterns[1][suit] = ShapeCards(r, 1, m1, suit);
    Patterns[3][suit] = ShapeCards(r, 3, m3, suit);
  }
  for (int attempt = 0; attempt < Bounds.SplitTries; ++attempt) {
    if (!SpendTry()) return TStepResult::BoundReached;
    bool toSeat2[26];
    int left2 = 13, left4 = 13;
    for (bool& two : toSeat2) {
      std::uint32_t d = Random->RandomInt(std::uint32_t(left2 + left4));
      two = d < std::uint32_t(left2);
      (two ? left2 : left4) -= 1;
    }
    int next = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      Patterns[2][suit] = Patterns[4][suit] = 0;
      int left = 13 - Patterns[1][suit] - Patterns[3][suit];
      for (int card = 0; card < left; ++card) ++Patterns[toSeat2[next++] ? 2 : 4][suit];
    }
    auto withinLimits = [&](int seat) {
      int lengths[4] = {Patterns[seat][1], Patterns[seat][2], Patterns[seat][3], Patterns[seat][4]};
      std::sort(std::begin(lengths), std::end(lengths));
      return lengths[3] < 7 && lengths[3] + lengths[2] <= 10;
    };
    if (withinLimits(2) && withinLimits(4)) return TStepResult::Done;
  }
  return TStepResult::BoundReached;
}

// Seats 1 and 3 are drawn together, then seat 4 given their sum; seat 2
// takes the rest, and its range only accepts or rejects the draw.
TStepResult TDealer::DealHcp() {
  const THcpRange r1 = ranges_[1], r2 = ranges_[2], r3 = ranges_[3], r4 = ranges_[4];
  std::int64_t weight12 = 0;
  for (int i = r1.Min; i <= r1.Max; ++i) {
    for (int j = r3.Min; j <= r3.Max; ++j) weight12 += Tables.Odds12[i][j];
  }
  for (int attempt = 0; attempt < Bounds.PointTries; ++attempt) {
    if (!SpendTry()) return TStepResult::BoundReached;
    std::int64_t d = Random->RandomInt(std::uint32_t(weight12));
    std::int64_t sum = 0;
    for (int i = r1.Min; i <= r1.Max && sum <= d; ++i) {
      for (int j = r3.Min; j <= r3.Max; ++j) {
        sum += Tables.Odds12[i][j];
        if (d < sum) {
          HcpTarget[1] = i;
          HcpTarget[3] = j;
          break;
        }
      }
    }
    const int s = HcpTarget[1] + HcpTarget[3];
    std::int64_t weight4 = 0;
    for (int k = r4.Min; k <= r4.Max; ++k) weight4 += Tables.Odds3[s][k];
    std::int64_t h = Random->RandomInt(std::uint32_t(weight4));
    // Seat 4 cannot hold a count of its range beside these two: the draw
    // is rejected like one that misses seat 2's range, rather than keeping
    // seat 4's points from an earlier draw.
    if (weight4 == 0) continue;
    sum = 0;
    for (int k = r4.Min; k <= r4.Max; ++k) {
      sum += Tables.Odds3[s][k];
      if (h < sum) {
        HcpTarget[4] = k;
        break;
      }
    }
    HcpTarget[2] = 40 - HcpTarget[1] - HcpTarget[3] - HcpTarget[4];
    if (HcpTarget[2] >= r2.Min && HcpTarget[2] <= r2.Max) return TStepResult::Done;
  }
  return TStepResult::BoundReached;
}

// One pass of the honours: every honour goes to a seat drawn by the weight
// of the points that seat still needs, then to the highest free place of
// a suit drawn in proportion to its free places. False when some honour
// found no place (the pass still makes its remaining draws).
bool TDealer::HonourPass() {
  for (int s = 1; s <= 4; ++s) {
    char* t = DealTemplates[s];
    int at = 0;
    t[at++] = '.';
    for (int suit = 1; suit <= 4; ++suit) {
      for (int card = 0; card < Patterns[s][suit]; ++card) t[at++] = 'x';
      t[at++] = '.';
    }
    HcpNeed[s] = HcpTarget[s];
  }
  // The suit of each seat's template places: the dots up to the place.
  int suitAt[5][18] = {};
  for (int s = 1; s <= 4; ++s) {
    int suit = 0;
    for (int p = 0; p < 18; ++p) {
      if (DealTemplates[s][p] == '.') ++suit;
      suitAt[s][p] = suit;
    }
  }

  bool complete = true;
  for (int h = 0; h < 4; ++h) {
    const char letter = HonourLetters[h];
    const int value = 4 - h;
    bool lacking[6] = {false, true, true, true, true, false};
    for (int c = 1; c <= 4; ++c) {
      const int e = 4 * h + c;
      int chosen = 0;
      for (int s = 1; s <= 4; ++s) {
        if (HcpNeed[s] >= 28) chosen = s;
      }
      if (chosen == 0) {
        std::int64_t w[5] = {};
        std::int64_t total = 0;
        for (int s = 1; s <= 4; ++s) {
          int need = HcpNeed[s];
          w[s] = need >= 0 && need <= 27 ? Tables.HonourOdds[e][need] : 0;
          total += w[s];
        }
        std::int64_t t = std::int64_t(Random->RandomInt(std::uint32_t(total))) + 1;
        chosen = WeightedSeat(w, t);
        if (chosen > 4) {  // no seat can take it (never with the fixed table)
          complete = false;
          continue;
        }
      }
      HcpNeed[chosen] -= value;

      const char* t = DealTemplates[chosen];
      const int* suitOf = suitAt[chosen];
      auto isFree = [&](int p) { return t[p] == 'x' && lacking[suitOf[p]]; };
      int places[13];
      int count = 0;
      for (int p = 1; p < 18; ++p) {
        if (t[p] != '.' && isFree(p)) places[count++] = p;
      }
      if (count == 0) {
        complete = false;
        continue;
      }
      int p = places[Random->RandomInt(std::uint32_t(count))];
      while (isFree(p - 1)) --p;
      DealTemplates[chosen][p] = letter;
      lacking[suitOf[p]] = false;
    }
  }
  return complete;
}

void TDealer::DealSpotCards() {
  int freePlaces[5][5] = {};
  for (int s = 1; s <= 4; ++s) {
    for (int suit = 1; suit <= 4; ++suit) DealHands[s][suit].Clear();
    int suit = 0;
    for (char c : DealTemplates[s]) {
      if (c == '.') ++suit;
      else if (c != 'x') DealHands[s][suit].Append(c);
    }
    for (int u = 1; u <= 4; ++u) freePlaces[s][u] = Patterns[s][u] - DealHands[s][u].Count();
  }
  for (int suit = 1; suit <= 4; ++suit) {
    for (char letter : SpotLetters) {
      std::int64_t w[5] = {};
      std::int64_t total = 0;
      for (int s = 1; s <= 4; ++s) total += w[s] = freePlaces[s][suit];
      std::int64_t t = std::int64_t(Random->RandomInt(std::uint32_t(total))) + 1;
      int s = WeightedSeat(w, t);
      if (s > 4) continue;  // never for a checked record: every suit has nine places
      DealHands[s][suit].Append(letter);
      --freePlaces[s][suit];
    }
  }
}

TStepResult TDealer::DealCards() {
  for (int pass = 0; pass < Bounds.HonourPasses; ++pass) {
    if (!SpendTry()) return TStepResult::BoundReached;
    if (HonourPass()) {
      DealSpotCards();
      return TStepResult::Done;
    }
  }
  return TStepResult::BoundReached;
}

bool TDealer::CheckConditions() const {
  return dealer::CheckConditions(SequenceRecord.Conditions.Text(), View());
}

char TDealer::TemplateDigit(int seat, char letter) const {
  return dealer::TemplateDigit(DealHands, seat, letter);
}

void TDealer::BuildDealInfo() {
  const TSequenceRecord& r = SequenceRecord;
  TVesk& board = CurrentBoard;

  auto vul = [&](TVulnerability v) { board.Vulnerability = std::string(VulNames[v]); };
  switch (r.VulChar) {
    case '0': vul(TVulnerability(Random->RandomInt(4))); break;
    case '1': vul(0); break;
    case '2': vul(1); break;
    case '3': vul(2); break;
    case '4': vul(3); break;
    case '5': vul(Random->RandomInt(2) == 0 ? 1 : 3); break;
    case '6': vul(Random->RandomInt(2) == 0 ? 0 : 2); break;
    case '7': vul(Random->RandomInt(2) == 0 ? 2 : 3); break;
    case '8': vul(Random->RandomInt(2) == 0 ? 0 : 1); break;
    default: break;  // refused before dealing
  }
  board.Bids = std::string(r.Bids.Text());
  board.Lights = std::string(r.Lights.Text());
  board.SeqTag = std::string(r.SeqTag.Text());

  std::string hand[5];
  for (int s = 1; s <= 4; ++s) {
    for (int suit = 1; suit <= 4; ++suit) {
      if (suit > 1) hand[s] += '.';
      hand[s] += DealHands[s][suit].Text();
    }
  }
  const int flip = int(Random->RandomInt(2));
  SeatOneSouth = flip;
  const int north = flip == 0 ? 1 : 3;
  const int south = 4 - north;
  board.Deal = "N:" + hand[north] + " " + hand[north % 4 + 1] + " " + hand[south] + " " +
               hand[south % 4 + 1];
  auto seatLetter = [&](char c, char& out) {
    if (c >= '1' && c <= '4') out = SeatLetters[BoardSeat(c - '0', flip)][0];
  };
  seatLetter(r.DealerChar, board.Dealer);
  seatLetter(r.DeclarerChar, board.Declarer);
  board.LeadDirector = std::string(r.LeadDirector.Text());

  // The points of North and South, then the template digits. A template
  // of three characters or more turns round with the deal: its places 3
  // and 1 when record seat 1 sits South. A shorter one has no place for
  // South's digit and is shown as it stands.
  const std::string_view tmpl = r.PointsTemplate.Text();
  board.Points = "N:" + std::to_string(HcpTarget[north]) + " " + std::to_string(HcpTarget[south]) +
                 " ";
  if (flip == 1 && tmpl.size() >= 3) {
    board.Points += tmpl[2];
    board.Points += ' ';
    board.Points += tmpl[0];
  } else {
    board.Points += tmpl;
  }
}

// The attempts at one record: shapes, points and cards again and again
// until the conditions hold. Empty when a deal was made, otherwise the
// bound that was reached.
std::string TDealer::DealAttempts(int& attempts) {
  triesLeft_ = Bounds.TotalTries;
  const std::string outOfTries =
      "the record needed more than " + std::to_string(Bounds.TotalTries) + " tries";
  for (attempts = 1; attempts <= Bounds.ConditionAttempts; ++attempts) {
    if (triesLeft_ <= 0) return outOfTries;
    if (DealShapes() != TStepResult::Done) {
      if (triesLeft_ < 0) return outOfTries;
      return "seats 2 and 4 could not share the cards left by seats 1 and 3 in " +
             std::to_string(Bounds.SplitTries) + " tries";
    }
    if (DealHcp() != TStepResult::Done) {
      if (triesLeft_ < 0) return outOfTries;
      return "no point draw left seat 2 inside its range in " + std::to_string(Bounds.PointTries) +
             " tries";
    }
    if (DealCards() != TStepResult::Done) {
      if (triesLeft_ < 0) return outOfTries;
      return "the drawn points could not be dealt as honours in the drawn shape in " +
             std::to_string(Bounds.HonourPasses) + " passes";
    }
    if (CheckConditions()) return {};
  }
  attempts = Bounds.ConditionAttempts;
  return "no deal met the conditions in " + std::to_string(Bounds.ConditionAttempts) + " attempts";
}

TDealResult TDealer::DealFromSequence(const TSeqFile& file) {
  TDealResult result;
  auto fail = [&](TMessage notice) {
    result.Notice = std::move(notice);
    Services().ShowMessage(result.Notice);
    return result;
  };
  if (!tablesLoaded_) return fail(MakeMessage(TMsg::DealerNoTables));
  if (file.Count() <= 0) return fail(MakeMessage(TMsg::DealerNoFile));
  if (badFile_ != file.Path() || badFileCount_ != file.Count() ||
      badRecords_.size() != std::size_t(file.Count())) {
    badFile_ = file.Path();
    badFileCount_ = file.Count();
    badRecords_.assign(std::size_t(file.Count()), TRecordMark{});
  }

  std::vector<TMessage> records;
  for (int bad = 0; bad < Bounds.BadRecordsInRow;) {
    ReadRandomSequence(file);  // the number drawn is always a record of the file
    TRecordMark& mark = badRecords_[std::size_t(RecordNumber)];
    if (mark.Reason.empty()) {
      mark.Reason = RecordError(SequenceRecord, Tables);
      mark.Damaged = !mark.Reason.empty();
    }
    if (mark.Reason.empty()) {
      ReadHcpRanges(SequenceRecord.HcpRanges.Text(), ranges_);
      int attempts = 0;
      mark.Reason = DealAttempts(attempts);
      if (mark.Reason.empty()) {
        // Letters of the points template become distribution-point digits
        // of record seats 1 and 3, in the copy of the record.
        TRecordText<PointsTemplateCapacity>& tmpl = SequenceRecord.PointsTemplate;
        for (int place : {1, 3}) {
          if (place <= tmpl.Length && static_cast<unsigned char>(tmpl.At(place)) > 64) {
            tmpl.Chars[std::size_t(place - 1)] = TemplateDigit(place, tmpl.At(place));
          }
        }
        BuildDealInfo();
        result.Ok = true;
        result.Record = RecordNumber;
        result.Attempts = attempts;
        return result;
      }
    }
    ++bad;
    // A damaged record is told apart from a sound one that no deal met.
    const std::string tag(SequenceRecord.SeqTag.Text());
    result.BadRecords.push_back({RecordNumber, tag, mark.Damaged, mark.Reason});
    records.push_back(MakeMessage(mark.Damaged ? TMsg::RecordDamaged : TMsg::RecordUndealt,
                                  {NumberValue(RecordNumber), TextValue(tag)}));
  }
  // A file read from no path (a tool's, a test's) is named by what it is.
  if (file.Path().empty())
    return fail(MakeMessage(TMsg::DealerGaveUpUnnamed, {LinesValue(std::move(records))}));
  return fail(MakeMessage(TMsg::DealerGaveUp, {PathValue(LeafName(file.Path())), LinesValue(std::move(records))}));
}

std::string DealFailureText(const TDealResult& result) {
  std::string text = MessageEnglishText(result.Notice);
  for (const TBadRecord& bad : result.BadRecords)
    text += "\nrecord " + std::to_string(bad.Record) + ": " + bad.Reason;
  return text;
}

void ResetDealerState() {
  TDealer fresh(Game.Random);
  if (TheDealer.TablesLoaded()) fresh.SetDealTables(TheDealer.Tables.Odds12, TheDealer.Tables.Odds3);
  TheDealer = fresh;
}

TIoResult InitDealer() {
  Game.Random.SeedFromClock();
  return TheDealer.LoadDealTables(Game.Folders.DataDir);
}

TDealResult DealFromSequence() { return TheDealer.DealFromSequence(Game.SeqFile); }

}  // namespace quintrel::dealer
