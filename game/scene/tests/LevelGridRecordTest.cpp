/*
 * Checks the stored form of a level grid: a column count, a row count, then a cost and a tag per
 * cell, column by column. PutInt and PutFloat build that layout by hand, so the expected bytes do
 * not depend on the writer under test. The fixture captures the log, because Read reports damage
 * both through its answer and through a warning. The cases go from a round trip through a record
 * larger than its grid to cut, negative, oversized and empty records.
 */
#include "GridFixture.h"

#include "cmake/TempFolder.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/PathVariables.h"
#include "engine/files/tests/CapturedLog.h"
#include "game/scene/LevelGridRecord.h"

#include <chrono>
#include <cstring>
#include <limits>
#include <memory>

namespace
{
// Appends the value low byte first, so 2 becomes 02 00 00 00. The cast to unsigned makes the
// shifts of a negative value plain bit moves: -1 gives four bytes of FF.
void PutInt(std::vector<uint8_t>& bytes, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& bytes, float value)
{
    // The bits of the float are copied, not its value: a conversion would turn 0.7 into 0 and
    // could not carry a NaN.
    int32_t raw = 0;
    std::memcpy(&raw, &value, 4);
    PutInt(bytes, raw);
}

class LevelGridRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPathVariable(PATHVAR_APP, m_folder.Path());
        m_log = std::make_unique<cCapturedLog>();
    }
    // The log is closed here, before m_folder, which lives until the fixture itself is destroyed.
    void TearDown() override { m_log.reset(); }
    std::string LogText() const
    {
        std::string text;
        for (const std::string& line : m_log->GetLines())
            text += line + "\n";
        return text;
    }

    const cTempFolder m_folder{"scene-grid"};
    std::unique_ptr<cCapturedLog> m_log;
};

TEST_F(LevelGridRecordTest, CellsAreWrittenColumnByColumnAndReadBack)
{
    cLevelGrid grid;
    FillGrid(grid, {"x-", "#o", ".x"});
    // One tag differs from the -1 of the others, so tags that are lost or shifted by a cell show
    // up.
    grid.GetGrid().GetCell({1, 2})->tag = 77;
    cByteBuffer buffer;
    LevelGridRecord::Write(buffer, grid.GetGrid());

    std::vector<uint8_t> expected;
    PutInt(expected, 2);
    PutInt(expected, 3);
    // Occupation is not stored: (1, 1) is written as its kind 0.
    for (const auto& cell : {std::pair<float, int32_t>{10.0f, -1}, {-1.0f, -1}, {0.0f, -1},
                             {0.7f, -1}, {0.0f, -1}, {10.0f, 77}})
    {
        PutFloat(expected, cell.first);
        PutInt(expected, cell.second);
    }
    EXPECT_EQ(buffer.Data(), expected);

    cLevelGrid copy;
    // Read leaves the size of the grid alone, so the copy has to get its 2 x 3 cells first.
    copy.GetGrid().Resize(2, 3);
    LevelGridRecord::Read(buffer, copy.GetGrid());
    for (int32_t column = 0; column < 2; ++column)
        for (int32_t row = 0; row < 3; ++row)
        {
            EXPECT_EQ(copy.GetGrid().GetCellCost(column, row, false),
                      grid.GetGrid().GetCellCost(column, row, false));
            EXPECT_EQ(copy.GetGrid().GetCell({column, row})->tag,
                      grid.GetGrid().GetCell({column, row})->tag);
        }
    EXPECT_FALSE(copy.IsCellBlocked({1, 1}));
    EXPECT_EQ(buffer.Remaining(), 0u);
}

TEST_F(LevelGridRecordTest, APlayedLevelsGridIsItsFullSizeAndALargerRecordIsReadWhole)
{
    cPathGrid level;
    level.Resize(32, 24);
    cByteBuffer buffer;
    LevelGridRecord::Write(buffer, level);
    // Two counts of 4 bytes and 32 * 24 cells of 8 bytes: 8 + 6144 = 6152.
    EXPECT_EQ(buffer.Length(), 6152u);

    cPathGrid large;
    large.Resize(40, 30);
    // (31, 23) is the last cell the level has room for, and column 32 is the first beyond it.
    large.SetBaseCost({31, 23}, 10.0f);
    large.SetBaseCost({32, 0}, 0.7f);
    cByteBuffer record;
    LevelGridRecord::Write(record, large);
    // A number behind the record shows where reading ends: cells that do not fit must still be
    // consumed, or ReadInt would return their bytes instead of 1234.
    record.WriteInt(1234);
    // Blocked beforehand, the cell proves that a stored cost of 0 is written over the old one.
    level.SetBaseCost({0, 0}, -1.0f);
    LevelGridRecord::Read(record, level);
    EXPECT_EQ(level.GetColumns(), 32);
    EXPECT_FLOAT_EQ(level.GetCellCost(31, 23, false), 10.0f);
    EXPECT_FLOAT_EQ(level.GetCellCost(0, 0, false), 0.0f);
    EXPECT_EQ(record.ReadInt(), 1234);
    EXPECT_EQ(LogText().find("Grid"), std::string::npos);
}

TEST_F(LevelGridRecordTest, DamagedRecordsReadWhatTheyHoldAndWarn)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<uint8_t> whole;
    PutInt(whole, 2);
    PutInt(whole, 2);
    for (const float cost : {10.0f, 0.7f, 10.0f, 0.7f})
    {
        PutFloat(whole, cost);
        PutInt(whole, 9);
    }
    // The claimed size and the cells that follow are independent, so a record can promise more
    // than it holds.
    const auto record = [](int32_t columns, int32_t rows, std::vector<float> costs) {
        std::vector<uint8_t> bytes;
        PutInt(bytes, columns);
        PutInt(bytes, rows);
        for (const float cost : costs)
        {
            PutFloat(bytes, cost);
            PutInt(bytes, 9);
        }
        return bytes;
    };
    // The whole record has 40 bytes, 8 for the size and 8 per cell. Its first 20 bytes end after
    // the cost of the second cell but before its tag, so that cell is not taken: 2000. Without the
    // last 8 bytes three cells remain, 10, 0.7 and 10: 2120.
    const struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* kinds;  // (0,0) (0,1) (1,0) (1,1), before: every cell kind 0
        const char* warning;
        bool whole;  // Read's answer
    } cases[] = {
        {"no record at all", {}, "0000", "grid record is missing", false},
        {"cut inside the size", {whole.begin(), whole.begin() + 6}, "0000", "grid record is missing", false},
        {"cut after the size", {whole.begin(), whole.begin() + 8}, "0000", "holds 0 of its 4", false},
        {"cut inside the second cell", {whole.begin(), whole.begin() + 20}, "2000", "holds 1 of its 4", false},
        {"cut before the last cell", {whole.begin(), whole.end() - 8}, "2120", "holds 3 of its 4", false},
        {"negative columns", record(-1, 2, {10.0f, 10.0f}), "0000", "-1 x 2 cells refused", false},
        {"negative rows", record(2, -5, {10.0f}), "0000", "2 x -5 cells refused", false},
        {"more cells than any grid", record(0x7FFFFFFF, 0x7FFFFFFF, {10.0f}), "0000", "refused", false},
        {"a count far past the bytes", record(1, 100000, {10.0f, 0.7f}), "2100", "holds 2 of its 100000", false},
        {"a cost that is no number", record(2, 2, {nan, 0.7f, 10.0f, 10.0f}), "#122",
         "1 grid cells without a valid cost", true},
        {"an empty grid", record(0, 0, {}), "0000", nullptr, true},
    };
    for (const auto& c : cases)
    {
        // The log is shared by all cases, so a warning of this case shows as growth in the line
        // count.
        const size_t linesBefore = m_log->GetLines().size();
        cLevelGrid grid;
        grid.GetGrid().Resize(2, 2);
        cByteBuffer buffer;
        buffer.SetData(c.bytes);
        EXPECT_EQ(LevelGridRecord::Read(buffer, grid.GetGrid()), c.whole) << c.name;
        std::string kinds;
        for (const GridCell cell : {GridCell{0, 0}, GridCell{0, 1}, GridCell{1, 0}, GridCell{1, 1}})
        {
            const int32_t kind = grid.GetCellKind(cell);
            kinds += kind < 0 ? '#' : static_cast<char>('0' + kind);
        }
        EXPECT_EQ(kinds, c.kinds) << c.name;
        const bool warned = m_log->GetLines().size() > linesBefore;
        EXPECT_EQ(warned, c.warning != nullptr) << c.name;
        if (c.warning)
        {
            EXPECT_NE(LogText().find(c.warning), std::string::npos) << c.name << "\n" << LogText();
        }
    }
}
}  // namespace

// Found by fuzzing: a record of no rows and 2^31 - 1 columns walked every empty column.
TEST_F(LevelGridRecordTest, AnEmptyGridOfEndlessColumnsIsReadAtOnce)
{
    std::vector<uint8_t> bytes;
    // With 0 rows the record holds no cells. The 10.0 and 9 behind the size must stay unused;
    // taken as a cell they would turn (0, 0) into kind 2.
    PutInt(bytes, 0x7FFFFFFF);
    PutInt(bytes, 0);
    PutFloat(bytes, 10.0f);
    PutInt(bytes, 9);
    cLevelGrid grid;
    grid.GetGrid().Resize(2, 2);
    cByteBuffer buffer;
    buffer.SetData(bytes);
    const auto start = std::chrono::steady_clock::now();
    LevelGridRecord::Read(buffer, grid.GetGrid());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(grid.GetCellKind(GridCell{0, 0}), 0);
    // An empty grid counts as a valid record, so it leaves no warning.
    EXPECT_EQ(m_log->GetLines().size(), 0u);
}
