-- Level 020: a forest burns in the north-west, right beside a pen of six villagers; cut a
-- firebreak before the flames jump to them, then earn, and rescue both groups: the pen's behind
-- a big stone, the others in the east hollow behind a stone.
local W = require "world"

W.level("020", [[
................................
................................
................................
................................
................................
.........#####..................
.........#...#..................
.........#...#..................
.........#......................
.........#...#..................
.........#####..................
......................#########.
......................#.......#.
......................#.......#.
......................#.......#.
......................#.......#.
..............................#.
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
W.barrier("stone00", 22, 7)
W.people(6, 26, 7, 3)
W.barrier("stone_big00", 13, 15)
W.people(6, 10, 16, 3)
-- The pen's savings: with them the money is made before the last of the people are home.
W.item("money", 12, 14)
W.item("money", 10, 14)
W.item("money", 11, 14)
W.item("money", 11, 15)
-- The burning forest: lit in its middle at the start, it spreads from tree to tree, two
-- columns a spread; the two trees between it and the pen carry it to the villagers at the
-- second spread unless they are cut (or a worker is sent to them) first.
for i = 0, 2 do W.barrier("tree00", 4, 15 + i, {name = "fire" .. i}) end
W.barriers("tree00", 7, 16, 2, 1, 0, {name = "firebreak"})
for _, col in ipairs{2, 3, 5, 6} do W.barriers("tree00", col, 14, 5, 0, 1) end
W.barrier("tree00", 4, 14)
W.barrier("tree00", 4, 18)
W.expect("fires", "tree00")
