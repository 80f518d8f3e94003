// The level's path search against a textbook A* (binary heap, closed set, no re-opening) on
// the same costs and estimate: a played level's 32 x 24 grid with walls, and a 256 x 256 grid.
// Also counts the allocations the level's search makes once its grid has been searched.

#include "game/scene/PathGrid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <queue>
#include <vector>

namespace
{
// Times two path searches over identical generated maps and counts heap allocations through this
// counter, which the replaced operator new raises. Run makes a map, copies its costs into a
// cPathGrid, picks far-apart pairs of cells and passes both searches through Time. It then repeats
// the pairs on the grid alone and takes the counter's difference. That count must follow the
// timing, since the timed rounds are what leave the grid's buffers warm.
long g_allocations = 0;
}

// Replaces the program's global operator new, so allocations inside the standard containers and
// the path grid are counted too. The memory comes from malloc, so both deletes below must use
// free.
void* operator new(std::size_t size)
{
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure; asking for one byte avoids that.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
// Compilers may call this sized form instead of the plain one, so both are replaced together.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
// Costs lie row by row, index column + row * columns. A negative cost is a wall; others are the
// price of entering the cell.
struct Map
{
    int columns = 0;
    int rows = 0;
    std::vector<float> costs;

    float Cost(int column, int row) const
    {
        // Outside counts as a wall, so a search can ask for neighbours without checking the edges
        // itself.
        if (column < 0 || row < 0 || column >= columns || row >= rows)
            return -1.0f;
        return costs[static_cast<size_t>(column + row * columns)];
    }
};

// Kind 0 ground with cheap and dear patches, walls with gaps every few cells.
Map MakeMap(int columns, int rows, unsigned seed)
{
    Map map{columns, rows, std::vector<float>(static_cast<size_t>(columns * rows), 0.0f)};
    // Repeats act as weights: half the cells cost 0, a third 0.7 and a sixth 10.
    const float kinds[] = {0.0f, 0.0f, 0.0f, 0.7f, 0.7f, 10.0f};
    for (float& cost : map.costs)
    {
        seed = seed * 69069u + 1u;
        cost = kinds[(seed >> 16) % 6];
    }
    // Walls stand in columns 3, 8, 13 and so on; column 3 is left open at rows 4, 11, 18.
    for (int x = 3; x < columns - 1; x += 5)
        for (int y = 0; y < rows; ++y)
            if ((y + x) % 7 != 0)
                map.costs[static_cast<size_t>(x + y * columns)] = -1.0f;
    // Walls lie along rows 4, 10, 16 and so on, open where the remainder is 0 or 1, as at column 6
    // of row 4. Being second, this pass can close a gap left by the first.
    for (int y = 4; y < rows - 1; y += 6)
        for (int x = 0; x < columns; ++x)
            if ((x * 3 + y) % 11 > 1)
                map.costs[static_cast<size_t>(x + y * columns)] = -1.0f;
    return map;
}

// Straight-line distance in cells: 3 across and 4 down gives 5.
float Estimate(int column, int row, int goalColumn, int goalRow)
{
    const int dx = goalColumn - column;
    const int dy = goalRow - row;
    return static_cast<float>(std::sqrt(static_cast<double>(
        static_cast<float>(dy * dy) + static_cast<float>(dx) * static_cast<float>(dx))));
}

// Textbook A*: the entered cell's cost per step, a binary heap with stale entries skipped,
// and a closed set that is never reopened.
class cTextbookSearch
{
public:
    explicit cTextbookSearch(const Map& map)
        : m_map(map), m_g(map.costs.size()), m_parent(map.costs.size()),
          m_closed(map.costs.size())
    {
    }

    // Fills out with cell indices from start to goal, both included, and returns true; without a
    // path out stays empty. The start's own cost isn't charged.
    bool Find(std::vector<int>& out, int start, int goal)
    {
        out.clear();
        std::fill(m_g.begin(), m_g.end(), INFINITY);
        std::fill(m_closed.begin(), m_closed.end(), 0);
        // A search that reached its goal leaves entries in the heap, which must not leak into the
        // next one.
        m_open = {};
        const int columns = m_map.columns;
        m_g[static_cast<size_t>(start)] = 0.0f;
        // -1 ends the walk back from the goal.
        m_parent[static_cast<size_t>(start)] = -1;
        m_open.push({0.0f, start});
        const int goalColumn = goal % columns;
        const int goalRow = goal / columns;
        while (!m_open.empty())
        {
            const int at = m_open.top().cell;
            m_open.pop();
            // A cell is pushed again when a cheaper way to it turns up; the entries left over are
            // dropped here.
            if (m_closed[static_cast<size_t>(at)])
                continue;
            if (at == goal)
            {
                for (int cell = goal; cell != -1; cell = m_parent[static_cast<size_t>(cell)])
                    out.push_back(cell);
                std::reverse(out.begin(), out.end());
                return true;
            }
            m_closed[static_cast<size_t>(at)] = 1;
            const int column = at % columns;
            const int row = at / columns;
            const int steps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
            for (const auto& step : steps)
            {
                const int nc = column + step[0];
                const int nr = row + step[1];
                const float cost = m_map.Cost(nc, nr);
                const int next = nc + nr * columns;
                // The cost is tested first because next isn't a valid index for a cell outside the
                // map.
                if (cost < 0.0f || m_closed[static_cast<size_t>(next)])
                    continue;
                const float g = m_g[static_cast<size_t>(at)] + cost;
                // An equal cost is refused too, so a push happens just for a strict improvement.
                if (g >= m_g[static_cast<size_t>(next)])
                    continue;
                m_g[static_cast<size_t>(next)] = g;
                m_parent[static_cast<size_t>(next)] = at;
                m_open.push({g + Estimate(nc, nr, goalColumn, goalRow), next});
            }
        }
        return false;
    }

private:
    struct Entry
    {
        float f;
        int cell;
        // Reversed on purpose: priority_queue puts its largest element on top, and the search
        // needs the smallest f.
        bool operator<(const Entry& other) const { return f > other.f; }
    };

    // Held by reference, so the map must outlive the search.
    const Map& m_map;
    std::vector<float> m_g;
    std::vector<int> m_parent;
    std::vector<unsigned char> m_closed;
    std::priority_queue<Entry> m_open;
};

struct Result
{
    double microseconds = 0.0;
    int found = 0;
};

// Repeats whole rounds over the pairs for at least half a second and three rounds, reading the
// clock once a round to keep its cost out of the way. 10 rounds of 200 pairs in 0.5 s give 250 us.
template <typename Search>
Result Time(const std::vector<std::pair<int, int>>& pairs, Search search)
{
    Result result;
    int rounds = 0;
    const auto begin = std::chrono::steady_clock::now();
    double elapsed = 0.0;
    while (elapsed < 0.5 || rounds < 3)
    {
        // Starts afresh, so found is the count of one round, not the sum.
        result.found = 0;
        for (const auto& pair : pairs)
            result.found += search(pair.first, pair.second) ? 1 : 0;
        ++rounds;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    result.microseconds = elapsed * 1.0e6 / (static_cast<double>(rounds) * pairs.size());
    return result;
}

void Run(const char* name, int columns, int rows, int pathCount)
{
    const Map map = MakeMap(columns, rows, 12345u);
    cPathGrid grid;
    grid.Resize(columns, rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid.SetBaseCost({column, row}, map.Cost(column, row));

    // Far-apart passable cells: paths across the grid.
    std::vector<std::pair<int, int>> pairs;
    unsigned seed = 99u;
    // Draws until enough pairs qualify, so the map must hold passable cells that far apart.
    while (static_cast<int>(pairs.size()) < pathCount)
    {
        seed = seed * 69069u + 1u;
        const int a = static_cast<int>((seed >> 8) % map.costs.size());
        seed = seed * 69069u + 1u;
        const int b = static_cast<int>((seed >> 8) % map.costs.size());
        // Steps across plus steps down, ignoring walls; the threshold is 28 on the 32 x 24 grid
        // and 256 on the large one.
        const int apart = std::abs(a % columns - b % columns) + std::abs(a / columns - b / columns);
        if (map.costs[static_cast<size_t>(a)] >= 0.0f && map.costs[static_cast<size_t>(b)] >= 0.0f &&
            apart >= (columns + rows) / 2)
            pairs.push_back({a, b});
    }

    // Kept outside the lambda so that its capacity can carry over from one search to the next.
    std::vector<GridCell> cells;
    const auto level = [&](int a, int b) {
        return grid.FindPath(cells, {a % columns, a / columns}, {b % columns, b / columns});
    };
    std::vector<int> path;
    cTextbookSearch textbook(map);
    const auto plain = [&](int a, int b) { return textbook.Find(path, a, b); };

    const Result ours = Time(pairs, level);
    const Result theirs = Time(pairs, plain);

    // The same pairs were just timed, so what is counted here is what repeated searches still
    // allocate.
    const long before = g_allocations;
    for (const auto& pair : pairs)
        level(pair.first, pair.second);
    const double allocations =
        static_cast<double>(g_allocations - before) / static_cast<double>(pairs.size());

    std::printf("%s (%d x %d, %d paths, %d found):\n", name, columns, rows, pathCount, ours.found);
    std::printf("  level search    %10.2f us per path\n", ours.microseconds);
    std::printf("  textbook A*     %10.2f us per path (%d found)\n", theirs.microseconds,
                theirs.found);
    // Above 1 the level's search is the slower. Both found counts are printed so that a difference
    // in solved pairs shows.
    std::printf("  ratio           %10.2f\n", ours.microseconds / theirs.microseconds);
    std::printf("  allocations     %10.2f per path once warm\n", allocations);
}
}  // namespace

int main()
{
    Run("played level", 32, 24, 200);
    Run("large grid", 256, 256, 40);
    return 0;
}
