-- Level 001: three villagers wait in a hollow by the base, five across the river behind a big stone;
-- a tree fences the bridge, another its far landing and a third the big stone; the broken sawmill's wood mends the
-- broken burger bar, whose food pays for the trees, the bridge and the stone.
local W = require "world"

W.level("001", [[
################################
################################
..........................######
................#########.######
................#.......#.######
................#.......#.######
................#.......#.######
................#.......#.######
................####.####.######
..........................######
................................
~~~~~~~~~~~~~~~,~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~,~~~~~~~~~~~~~~~~
..............#.#...............
.#######......#.#...............
.#.....#........................
.#.....#........................
.#..............................
.#.....#........................
.#######........................
................................
................................
................................
................................
]])

W.base(13, 2)
W.item("food", 19, 1, {owner = W.build("burger", 20, 2, {tag = "1"})})
local sawmill = W.build("sawmill", 24, 2, {tag = "0"})
W.item("wood", 28, 2, {owner = sawmill})
W.workers(2, 11, 6, 2)
-- A tree fences the bridge's near end. The trees cost the food the bridge wants, and their wood
-- with the sawmill's mends the bar and then upgrades it while that food comes in.
W.barrier("tree00", 15, 9)
-- And a third stands on the far landing.
W.barrier("tree00", 15, 13, {name = "landing"})
-- The hollow opens when its two trees are cut.
W.barrier("tree00", 7, 6)
W.barrier("tree00", 8, 6)
W.people(3, 3, 6, 3)
W.barrier("bridge_wood01", 15, 11, {key = "br"})
-- Its workers stand on the near bank: the bridge has no cell of its own to walk to.
W.node("br", 15, 10)
-- Over the river, coins lie about; the hollow's big stone costs food and money.
W.item("money", 2, 19)
W.item("money", 10, 20)
W.item("money", 25, 13)
W.barrier("stone_big00", 20, 15)
-- A tree stands before it.
W.barrier("tree00", 20, 14, {name = "doorstep"})
W.people(5, 18, 17, 5)
