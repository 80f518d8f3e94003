-- Level 020: a forest burns in the north-west, right beside a pen of six villagers; cut a
-- firebreak before the flames jump to them, then earn, and rescue both groups: the pen's behind
-- a big stone, the others in the east hollow behind a stone and a walled lane of trees, whose
-- work fills the wait for the coins.
local W = require "world"

W.level("020", [[
................................
................................
................................
................................
................................
.........#####.........#.#......
.........#...#.........#.#......
.........#...#.........#.#......
.........#.............#.#......
.........#...#.........#.#......
.........#####.........#.#......
......................##.######.
......................#.......#.
......................#.......#.
......................#.......#.
......................#.......#.
......................#.......#.
......................#.......#.
......................#########.
................................
................................
................................
................................
................................
]])

W.base(13, 2)
W.build("house", 2, 3, {tag = "2;0"})
W.build("house", 6, 3, {tag = "2;0"})
W.build("firestation", 2, 8, {tag = "0;0"})
W.unit("firefighter", 3, 9)
W.workers(3, 12, 7, 3)
W.people(6, 26, 7, 3)
W.barrier("stone_big00", 13, 15)
W.people(6, 10, 16, 3)
-- The burning forest: lit in its middle at the start, it spreads from tree to tree, two
-- columns a spread; the two trees between it and the pen carry it to the villagers at the
-- second spread unless they are cut (or a worker is sent to them) first.
W.barrier("tree00", 4, 16, {name = "fire0"})
W.barrier("tree00", 4, 15)
W.barrier("tree00", 4, 17)
W.barriers("tree00", 7, 16, 2, 1, 0, {name = "firebreak"})
for _, col in ipairs{2, 3, 5, 6} do W.barriers("tree00", col, 15, 3, 0, 1) end
W.expect("fires", "tree00")
-- The east hollow's one way out, a lane of trees walled in that the fire cannot reach: its
-- wood and the forest's edge pay for the houses' upgrades.
W.barriers("tree00", 24, 13, 6, 0, 1, {name = "lane"})
W.barrier("stone00", 24, 19)
