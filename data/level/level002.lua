-- Level 002: repair the heliport with the trees' wood, fly the stranded woman off the lake island,
-- open the west hollow, and bridge the river to the east hollow.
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
-- The house's coin and the bar's meal come back a while after they are picked up: something to
-- collect between the big steps.
local house = W.build("house", 1, 2, {tag = "1;1"})
W.item("money", 5, 1, {owner = house})
-- The bar is not upgraded: its 80 wood would leave the heliport or the bridge unpaid.
local bar = W.build("burger", 8, 2, {tag = "0;0"})
W.item("food", 11, 1, {owner = bar})
W.workers(2, 12, 6, 2)
W.item("gas", 1, 11)
W.item("gas", 8, 12)
W.item("food", 9, 14)
-- Wood for the heliport and the bridge; the west hollow's tree first.
W.barrier("tree00", 4, 13)
W.barrier("tree00", 2, 9)
W.barrier("tree00", 18, 13)
W.barrier("tree00", 18, 5)
-- West hollow: two workers and three villagers behind the tree.
W.workers(2, 2, 15, 2)
W.people(3, 3, 18, 3)
-- Over the river, the east hollow: three villagers behind a big rock, whose money the house's
-- rent must raise, and a tree. The bonus lies on the bank before it, so that its speed still
-- serves the crew at the rock and the villagers' walk home.
W.barrier("bridge_wood00", 20, 9, {key = "br"})
W.node("br", 19, 9)
W.barrier("stone_big00", 23, 9)
W.barrier("tree00", 24, 9)
W.people(3, 25, 11, 3)
W.item("bonus_fast_people", 22, 11)
-- The island in the lake, reached only from the air.
W.person(13, 10, {kind = "helicopter", name = "man0"})
