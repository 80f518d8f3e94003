-- Level 020: a forest burns in the north-west beside a pen of six villagers; cut a firebreak
-- before the flames jump to them and the forest's edge while it is wood. The pen's gate burns
-- behind a big stone, so only the fire crew lets them out. The east hollow, behind a stone, holds
-- six more, a broken house and a grove: the house mended first pays the coins sooner than the
-- grove's wood cut first.
local W = require "world"

W.level("020", [[
................................
................................
................................
................................
................................
.........#####..................
.........#...#..................
.........#...##.................
.........#......................
.........#...##.................
.........#####..................
......................#########.
......................#.......#.
......................#.......#.
......................#.......#.
..............................#.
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
W.build("house", 2, 3, {tag = "1;0"})
W.build("firestation", 2, 8, {tag = "0;0"})
W.unit("firefighter", 3, 9)
W.workers(3, 12, 7, 3)
-- The pen's gate is a tree that burns from the start, too far from the forest to spread: only
-- the fire crew opens it, once the big stone before it is gone.
W.barrier("tree00", 13, 15, {name = "fire1"})
W.barrier("stone_big00", 14, 15, {name = "pen"})
W.people(6, 10, 16, 3)
-- The burning forest: lit at the start, it spreads from tree to tree, two columns a spread; the
-- two trees between it and the pen carry it to the villagers at the third spread unless they are
-- cut (or a worker is sent to them) first.
W.barrier("tree00", 3, 16, {name = "fire0"})
W.barrier("tree00", 3, 15)
W.barrier("tree00", 3, 17)
W.barriers("tree00", 7, 16, 2, 1, 0, {name = "firebreak"})
for _, col in ipairs{4, 5} do W.barriers("tree00", col, 15, 3, 0, 1) end
W.expect("fires", "tree00")
-- The east hollow's gate is a stone. The house and the grove open at once: the order that cuts
-- every tree before it mends the house leaves the rent late.
W.barrier("stone00", 22, 8, {name = "gate"})
W.people(6, 23, 10, 3)
W.item("money", 26, 9, {owner = W.build("house", 27, 6, {tag = "1", name = "hollow", node = {28, 9}})})
for _, row in ipairs{10, 11} do W.barriers("tree00", 26, row, 4, 1, 0, {name = "grove"}) end
for _, row in ipairs{6, 7} do W.barriers("tree00", 23, row, 4, 1, 0, {name = "grove"}) end
