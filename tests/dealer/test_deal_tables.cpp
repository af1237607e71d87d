/*
 * Checks the loading of the two odds tables and the built-in honour odds. Each table file holds
 * 4-byte weights in triangular order and is compared byte for byte with the fixtures. Broken table
 * folders are built in a temporary directory, one for each start-up error. A failed load leaves
 * the dealer without tables, so it then deals nothing and draws nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "DealerTestSupport.h"
#include "dealer/DealTables.h"
#include "dealer/ZetUnit.h"

namespace quintrel::dealer {
namespace {

namespace fs = std::filesystem;

// A scratch folder in the system's temporary directory, named with a random number. Its destructor
// removes it with all it holds, so each pass of a case loop starts empty.
class TTableFolder {
 public:
  TTableFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("quintrel-tables-" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TTableFolder() { fs::remove_all(path_); }
  std::string Path() const { return path_.string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  fs::path path_;
};

std::string FixtureBytes(const std::string& name) {
  std::ifstream in(test::FixtureDir + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DealTables, ReadInTriangularOrder) {
  TDealTables tables;
  ASSERT_TRUE(LoadDealTables(test::FixtureDir, tables));
  // The file is the table written in triangular order, nothing more.
  EXPECT_EQ(EncodeOddsTable(tables.Odds12), FixtureBytes("odds12"));
  EXPECT_EQ(EncodeOddsTable(tables.Odds3), FixtureBytes("odds3"));
  // Offsets count 4-byte weights. Row 0 holds 41 cells, so (0,40) is 160 and (1,0) is 164. Rows 0
  // to 39 hold 860 cells, so (40,0) is 3440, and row 40's single cell ends the 3444 bytes.
  EXPECT_EQ(OddsOffset(0, 40), 160);
  EXPECT_EQ(OddsOffset(1, 0), 164);
  EXPECT_EQ(OddsOffset(40, 0), 3440);
  // Points beyond the triangle are impossible and weigh nothing.
  for (int i = 0; i <= 40; ++i) {
    // A cell (i, j) is inside the triangle only when i + j ≤ 40; row 30, for example, stops at
    // column 10.
    for (int j = 41 - i; j <= 40; ++j) EXPECT_EQ(tables.Odds12[i][j], 0);
  }
  // Common counts weigh more than rare ones.
  EXPECT_GT(tables.Odds12[10][10], tables.Odds12[30][0]);
  EXPECT_GT(tables.Odds3[20][10], 0);
}

TEST(DealTables, MissingShortOrDamagedFilesAreStartUpErrors) {
  const std::string good12 = FixtureBytes("odds12"), good3 = FixtureBytes("odds3");
  std::string negative = good3;
  negative[7] = char(0x80);  // the high byte of the second weight
  struct Case {
    const char* what;
    std::string odds12, odds3;  // "-": no file
    const char* message;
  };
  const Case cases[] = {
      {"no odds3", good12, "-", "DealTableMissing(\"odds3\", "},
      {"no odds12", "-", good3, "DealTableMissing(\"odds12\", "},
      {"short odds12", good12.substr(0, 3443), good3, "DealTableShort(\"odds12\", 3443, 3444)"},
      {"empty odds3", good12, "", "DealTableShort(\"odds3\", 0, 3444)"},
      {"negative weight", good12, negative, "DealTableNegative(\"odds3\")"},
  };
  for (const Case& c : cases) {
    TTableFolder folder;
    if (c.odds12 != "-") folder.Write("odds12", c.odds12);
    if (c.odds3 != "-") folder.Write("odds3", c.odds3);
    TRandom random(1);
    TDealer dealer(random);
    TIoResult result = dealer.LoadDealTables(folder.Path());
    EXPECT_FALSE(result) << c.what;
    // Only the start of the message is compared, because the missing-file messages carry a further
    // argument that is not pinned here.
    EXPECT_EQ(MessageDump(result.Problem).rfind(c.message, 0), 0u) << c.what << ": " << MessageDump(result.Problem);
    EXPECT_FALSE(dealer.TablesLoaded()) << c.what;
    // Without tables no board is dealt, and nothing is drawn.
    TSeqFile file = test::FixtureFile("sound.seq");
    TDealResult dealt = dealer.DealFromSequence(file);
    EXPECT_FALSE(dealt);
    // An unchanged seed shows that no draw was made.
    EXPECT_EQ(random.Seed, 1u);
  }

  TTableFolder longer;
  longer.Write("odds12", good12 + "trailing bytes");
  longer.Write("ODDS3", good3);  // names match without regard to case
  TDealTables tables;
  EXPECT_TRUE(LoadDealTables(longer.Path(), tables));
}

TEST(HonourOdds, AsTabled) {
  const THonourOdds odds = MakeHonourOdds();
  // Listed columns per row; the last listed need is the most a seat can
  // still need at that honour.
  const int listed[17] = {0, 28, 28, 28, 28, 25, 22, 19, 16, 13, 11, 9, 7, 5, 4, 3, 2};
  for (int e = 1; e <= 16; ++e) {
    // Rows come in fours from the ace down: rows 1–4 are worth 4, 5–8 are worth 3, 9–12 are worth
    // 2 and 13–16 are worth 1.
    const int value = 4 - (e - 1) / 4;
    for (int need = 0; need < 28; ++need) {
      // A cell weighs something only from the honour's value up to below the listed bound. Row 16
      // (a jack, bound 2) keeps need 1 alone, and row 5 (a king, bound 25) keeps needs 3 to 24.
      if (need < value || need >= listed[e]) {
        EXPECT_EQ(odds[e][need], 0) << "row " << e << " need " << need;
      } else {
        EXPECT_GT(odds[e][need], 0) << "row " << e << " need " << need;
      }
    }
  }
  struct Cell {
    int row, need, weight;
  };
  const Cell cells[] = {{1, 4, 51},    {1, 27, 884},  {2, 13, 422},  {3, 27, 999}, {4, 7, 240},
                        {4, 24, 1000}, {5, 3, 89},    {6, 21, 1000}, {7, 10, 748}, {8, 5, 385},
                        {9, 2, 162},   {10, 8, 968},  {11, 5, 825},  {12, 3, 771}, {13, 3, 750},
                        {14, 2, 667},  {15, 1, 500},  {16, 1, 1}};
  for (const Cell& c : cells) EXPECT_EQ(odds[c.row][c.need], c.weight) << c.row << "," << c.need;
}

}  // namespace
}  // namespace quintrel::dealer
