-- Level 002: mend the sawmill, repair the heliport with its wood, fly the stranded woman off the
-- lake island, open the west hollow, mend the house for the rocks' money and bridge the river to
-- the east hollow.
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
-- The broken sawmill is the wood. Mended and raised first, its loads pay for the heliport, the
-- house and the bridge in turn; a crew that builds the bridge and the heliport with the first
-- wood raises the sawmill and mends the house 20 to 40 s later and waits for the rent at the
-- rocks.
local sawmill = W.build("sawmill", 17, 13, {tag = "1", name = "sawmill0"})
W.item("wood", 19, 12, {owner = sawmill})
-- The house starts in ruins and is the only money: mended and raised, its rent and its slots pay
-- for the three big rocks before the east hollow.
local house = W.build("house", 1, 2, {tag = "2", name = "house0"})
W.item("money", 5, 1, {owner = house})
-- The bar stands at its top: food never keeps a barrier back, so the wood decides what comes
-- first. Its meal comes back a while after it is picked up.
local bar = W.build("burger", 8, 2, {tag = "2;2", name = "burger0"})
W.item("food", 11, 1, {owner = bar})
W.workers(2, 12, 6, 2)
-- Planks by the west edge: with the stock's wood and the two trees', the sawmill's repair is
-- still paid whatever the first wood went to.
W.item("wood", 0, 4)
W.item("gas", 1, 11)
W.item("gas", 8, 12)
W.item("food", 9, 14)
W.barrier("tree00", 4, 13)
W.barrier("tree00", 18, 5)
-- West hollow: two workers and three villagers behind the tree.
W.workers(2, 2, 15, 2)
W.people(3, 3, 18, 3)
-- Over the river, the east hollow: three villagers behind three big rocks in a row. The bonus lies
-- on the bank behind the first, so that its speed still serves the crew at the other two and the
-- villagers' walk home.
W.barrier("bridge_wood00", 20, 9, {key = "br"})
W.node("br", 19, 9)
W.barrier("stone_big00", 22, 9)
W.barrier("stone_big00", 23, 9)
W.barrier("stone_big00", 24, 9)
W.people(3, 25, 11, 3)
W.item("bonus_fast_people", 22, 11)
-- The island in the lake, reached only from the air.
W.person(13, 10, {kind = "helicopter", name = "man0"})
