// Records printed back in the source form.
#include <algorithm>

#include "SeqSource.h"
#include "Shapes.h"
#include "Vocabulary.h"
#include "dealer/Conditions.h"
#include "dealer/RecordCheck.h"
#include "model/Common.h"
#include "model/Cp1252.h"
#include "seqcheck/RecordLint.h"

namespace quintrel::seqc {

using dealer::TSequenceRecord;

namespace {

bool SameBytes(const TSequenceRecord& a, const TSequenceRecord& b) {
  return dealer::EncodeSequenceRecord(a) == dealer::EncodeSequenceRecord(b);
}

// The shape of group m of a list, or false when a place holds no digit.
bool GroupShape(const dealer::TRecordText<dealer::ShapeListCapacity>& list, int m, TShape& shape) {
  for (int suit = 0; suit < 4; ++suit) {
    char c = list.At(5 * m + 2 + suit);
    if (c < '0' || c > '9') return false;
    shape[suit] = c - '0';
  }
  return true;
}

// Items written with "*n" for a run of equal ones.
template <class T, class F>
std::vector<std::string> Runs(const std::vector<T>& items, F text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < items.size();) {
    std::size_t j = i;
    while (j < items.size() && items[j] == items[i]) ++j;
    out.push_back(text(items[i]) + (j - i > 1 ? "*" + std::to_string(j - i) : ""));
    i = j;
  }
  return out;
}

std::string Joined(const std::vector<std::string>& items, std::string_view sep) {
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : std::string(sep)) + s;
  return out;
}

// One record as a sequence; false when some part of it has no source form.
bool DumpOne(const TSequenceRecord& r, int number, int frequency, std::string& text,
             std::string& why) {
  auto fail = [&](std::string reason) {
    why = std::move(reason);
    return false;
  };
  std::string out;
  std::string tag = Cp1252ToUtf8(r.SeqTag.Text());
  out += "sequence: record " + std::to_string(number) + (tag.empty() ? "" : " " + tag) + "\n";
  if (!tag.empty()) out += "tag: " + tag + "\n";
  if (frequency > 1) out += "frequency: " + std::to_string(frequency) + "\n";
  if (r.DealerChar < '1' || r.DealerChar > '4') return fail("its dealer is no seat");
  out += "dealer: " + std::string(1, SeatLetters[r.DealerChar - '0']) + "\n";
  std::string_view vul = VulWords(r.VulChar);
  if (vul.empty()) return fail("its vulnerability rule is not 0 to 8");
  out += "vulnerable: " + std::string(vul) + "\n";

  dealer::THcpRanges ranges;
  if (!dealer::ReadHcpRanges(r.HcpRanges.Text(), ranges).empty()) {
    return fail("its point ranges cannot be read");
  }
  std::string seatLines[5];
  for (int seat = 1; seat <= 4; ++seat) {
    seatLines[seat] = std::to_string(ranges[seat].Min) + "-" + std::to_string(ranges[seat].Max);
  }
  std::vector<std::string> layouts;
  if (r.SplitMode()) {
    for (int seat : {1, 3}) {
      const auto& list = r.Shapes[seat - 1];
      std::vector<TShape> shapes(dealer::ShapeGroupCount(list));
      for (int m = 0; m < int(shapes.size()); ++m) {
        if (!GroupShape(list, m, shapes[m])) return fail("a shape group holds no digit");
      }
      if (shapes.empty()) return fail("a shape list holds no group");
      seatLines[seat] += ", " + Joined(Runs(shapes, ExactText), ", ");
    }
  } else {
    int groups = dealer::ShapeGroupCount(r.Shapes[0]);
    std::vector<std::array<TShape, 4>> rows(groups);
    for (int m = 0; m < groups; ++m) {
      for (int seat = 0; seat < 4; ++seat) {
        if (!GroupShape(r.Shapes[seat], m, rows[m][seat])) {
          return fail("a shape group holds no digit");
        }
      }
    }
    layouts = Runs(rows, [](const std::array<TShape, 4>& row) {
      std::string t;
      for (const TShape& s : row) t += (t.empty() ? "" : " ") + ExactText(s);
      return t;
    });
  }
  for (int seat = 1; seat <= 4; ++seat) {
    out += std::string(1, SeatLetters[seat]) + ": " + seatLines[seat] + "\n";
  }
  for (const std::string& l : layouts) out += "layout: " + l + "\n";

  std::vector<std::string> conditions;
  std::string_view conditionsText = r.Conditions.Text();
  for (int g = 0, n = dealer::ConditionGroupCount(conditionsText); g < n; ++g) {
    dealer::TConditionGroup group = dealer::ConditionGroup(conditionsText, g);
    TGroup g3{group[0], group[1], group[2]};
    std::string phrase = PhraseOfGroup(g3);
    int seat = group[0] - '0';
    if (!phrase.empty() && seat >= 1 && seat <= 4) {
      conditions.push_back(std::string(1, SeatLetters[seat]) + " " + phrase);
    } else {
      conditions.push_back(std::string(g3.data(), 3));
    }
  }
  if (!conditions.empty()) out += "conditions: " + Joined(conditions, "; ") + "\n";

  std::vector<std::string> calls = SplitCommaText(r.Bids.Text());
  std::vector<std::string> lights = SplitCommaText(r.Lights.Text());
  if (calls.size() != lights.size()) return fail("it has not one light a call");
  std::string auction;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    TBidCode code = BidTextToCode(calls[i]);
    if (code == NoCall) return fail("call " + std::to_string(i + 1) + " is no call");
    std::string call = CallShortText(code);
    if (call.size() == 2 && call[1] == 'N') call += 'T';
    int seat = (r.DealerChar - '1' + int(i)) % 4 + 1;
    bool ours = seat % 2 == 1;
    if (lights[i] != "0" || (ours && code != CallPass)) call += "/" + lights[i];
    auction += (auction.empty() ? "" : " ") + call;
  }
  out += "auction: " + auction + "\n";

  std::string_view tmpl = r.PointsTemplate.Text();
  if (tmpl.size() != 3) return fail("its points template is not three characters");
  std::string n = TemplateWords(tmpl[0]), s = TemplateWords(tmpl[2]);
  if (n.empty() || s.empty()) return fail("its points template holds an unknown letter");
  out += "distribution: " + n + ", " + s + "\n";

  std::vector<std::string> leads;
  for (char c : r.LeadDirector.Text()) {
    std::size_t suit = std::string_view("SHDC").find(char(std::toupper(c)));
    if (suit == std::string_view::npos) return fail("its lead director holds no suit letter");
    leads.push_back(std::string(SuitWords[suit + 1]) + (std::islower(c) ? " weakly" : ""));
  }
  if (!leads.empty()) out += "lead: " + Joined(leads, ", ") + "\n";
  text = out + "\n";
  return true;
}

}  // namespace

std::string DumpRecords(const std::vector<TSequenceRecord>& records, const std::string& fileName,
                        const dealer::TDealTables& tables, std::vector<std::string>& warnings) {
  std::string out = "# " + fileName + " printed back as source; compiling this gives the same bytes.\n";
  out += "file: " + fileName + "\n\n";
  for (std::size_t i = 0; i < records.size();) {
    // A run of equal records is one sequence with that frequency.
    std::size_t j = i + 1;
    while (j < records.size() && SameBytes(records[j], records[i])) ++j;
    const int frequency = int(j - i);
    std::string text, why;
    if (!DumpOne(records[i], int(i), frequency, text, why)) {
      warnings.push_back("record " + std::to_string(i) + ": " + why);
      out += "# record " + std::to_string(i) + " cannot be written as source: " + why + "\n\n";
      i = j;
      continue;
    }
    // The text must compile to the very same record.
    TCompiledSystem again = CompileSystem("file: check.seq\n" + text, tables);
    bool same = again.Ok() && again.RecordCount() == frequency;
    for (const TSequenceRecord& r : again.Ok() ? again.Sequences[0].Records
                                                : std::vector<TSequenceRecord>()) {
      same = same && SameBytes(r, records[i]);
    }
    if (!same) {
      std::string reason = again.Ok() ? "its source form gives other bytes (bytes behind its "
                                        "fields, or separators the compiler does not write)"
                                      : again.Errors[0].Message;
      warnings.push_back("record " + std::to_string(i) + ": " + reason);
      out += "# record " + std::to_string(i) + " does not compile back the same: " + reason + "\n";
    }
    out += text;
    i = j;
  }
  return out;
}

}  // namespace quintrel::seqc
