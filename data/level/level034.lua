-- Level 034: a fire in the wood on the east shore spreads through the trees to the burger bar;
-- no one is lost to it, but it shuts a pen and stops the food until it is put out. The house's
-- coins pay for the firefighters between the fires; the stones of the west pen take more food
-- than the stock holds, so the bar is worth keeping: cut the trees the fire has not reached,
-- then put out and cut the bar's neighbour, and nothing is left to light it again.
local W = require "world"

W.level("034", [[
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
.########.........#######.~~~~~~
.#......#.........#.....#.~~~~~~
.#......#.........#.....#.~~~~~~
.#................#.....#.~~~~~~
.#......#.........#.....#.~~~~~~
.#......#.........#.....#.~~~~~~
.########.........###.###.~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
..........................~~~~~~
]])

W.base(13, 2)
W.build("firestation", 3, 3, {tag = "0;0"})
W.unit("firefighter", 4, 4)
W.unit("firefighter", 4, 4)
W.build("burger", 19, 10, {tag = "1;0", name = "bar0"})
W.item("money", 12, 6, {owner = W.build("house", 8, 7, {tag = "2;2"})})
W.workers(3, 12, 7, 3)
-- The wood: the first two burn from the start, the others catch it in turn.
W.barrier("tree00", 21, 13, {name = "fire0"})
W.barrier("tree00", 21, 11, {name = "fire1"})
W.barrier("tree00", 23, 12)
W.barrier("tree00", 23, 10)
-- A big stone in the west pen's gap and three small ones in a row in front of it.
W.barrier("stone_big00", 8, 16)
W.barriers("stone00", 9, 16, 3, 1, 0)
W.people(5, 3, 16, 5)
W.people(4, 20, 16, 4)
W.expect("fires", "tree00")
W.expect("spreadReaches")
