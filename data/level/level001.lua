-- Level 001: three villagers wait in a hollow by the base, five across the river behind a big stone;
-- a tree fences the bridge, and the sawmill's wood buys the burger bar's upgrade.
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
W.build("burger", 20, 2, {tag = "1;0"})
local sawmill = W.build("sawmill", 24, 2, {tag = "0;0"})
W.item("wood", 28, 2, {owner = sawmill})
W.workers(2, 11, 6, 2)
-- A second tree fences the bridge's landing. The trees cost the food the bridge wants, and their
-- wood with the sawmill's is enough for the bar's upgrade while that food comes in.
W.barrier("tree00", 15, 9)
-- The hollow opens when its tree is cut.
W.barrier("tree00", 7, 6)
W.people(3, 3, 6, 3)
W.barrier("bridge_wood01", 15, 11, {key = "br"})
-- Its workers stand on the near bank: the bridge has no cell of its own to walk to.
W.node("br", 15, 10)
-- Over the river, coins lie about; the hollow's big stone costs food and money.
W.item("money", 2, 19)
W.item("money", 10, 20)
W.item("money", 25, 13)
W.barrier("stone_big00", 20, 15)
W.people(5, 18, 17, 5)
