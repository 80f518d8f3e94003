-- Level 002: repair the heliport with the trees' wood, fly the stranded woman off the lake island,
-- open the west hollow, mend the house for the stones' money and bridge the river to the east hollow.
local W = require "world"

W.level("002", [[
....................~~..........
....................~~..........
....................~~..........
.#######............~~..........
.#.....#............~~..........
.#.....#............~~..........
.#.....#............~~..........
.#.....#............~~..........
.#.....#............~~..........
.#.....#............~~..........
.###.###..~~~~~~~...~~.########.
..........~~~~~~~...~~.#......#.
..........~~~~~~~...~~.#......#.
..........~~~.~~~...~~.#......#.
..........~~~~~~~...,,........#.
..........~~~~~~~...~~.#......#.
....................~~.#......#.
....................~~.########.
....................~~..........
....................~~..........
....................~~..........
....................~~..........
....................~~..........
....................~~..........
]])

W.base(13, 2)
W.build("heliport", 6, 7, {name = "heliport0"})
W.helicopter()
-- The house starts in ruins and is the only money: mended early, its rent and its slot pay for
-- the two stones before the east hollow while the crew cuts wood; mended after the bridge, the
-- crew waits for the coins.
local house = W.build("house", 1, 2, {tag = "0", name = "house0"})
W.item("money", 5, 1, {owner = house})
-- The bar's meal comes back a while after it is picked up: something to collect between the steps.
local bar = W.build("burger", 8, 2, {tag = "1;0", name = "burger0"})
W.item("food", 11, 1, {owner = bar})
W.workers(2, 12, 6, 2)
W.item("gas", 1, 11)
W.item("gas", 8, 12)
W.item("food", 9, 14)
-- Wood for the house, the heliport and the bridge; the west hollow's tree first.
W.barrier("tree00", 4, 13)
W.barrier("tree00", 2, 9)
W.barrier("tree00", 18, 13)
W.barrier("tree00", 18, 5)
W.barrier("tree00", 0, 1)
W.barrier("tree00", 0, 8)
W.barrier("tree00", 5, 11)
W.barrier("tree00", 19, 1)
W.barrier("tree00", 17, 9)
W.barrier("tree00", 6, 15)
W.barrier("tree00", 6, 17)
-- West hollow: two workers and three villagers behind the tree.
W.workers(2, 2, 15, 2)
W.people(3, 3, 18, 3)
-- Over the river, the east hollow: three villagers behind a stone, a big rock and a tree, whose
-- money the house's rent must raise. The bonus lies on the bank before it, so that its speed
-- still serves the crew at the rocks and the villagers' walk home.
W.barrier("bridge_wood00", 20, 9, {key = "br"})
W.node("br", 19, 9)
W.barrier("stone00", 22, 9)
W.barrier("stone_big00", 23, 9)
W.barrier("tree00", 24, 9)
W.people(3, 25, 11, 3)
W.item("bonus_fast_people", 22, 11)
-- The island in the lake, reached only from the air.
W.person(13, 10, {kind = "helicopter", name = "man0"})
