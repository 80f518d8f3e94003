-- Level 010: build up an economy: a sawmill and a house behind trees, two more houses and the
-- bar by the base, each with a product to pick up again and again; the hollow's house is listed first, so that the people's first free slot is
-- the one that pays money.
local W = require "world"

W.level("010", [[
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
................................
.##########.........###########.
.#........#.........#.........#.
.#........#.........#.........#.
.#........#.........#.........#.
.#........#.........#.........#.
.#............................#.
.#........#.........#.........#.
.#........#.........#.........#.
.##########.........###########.
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
]])

W.base(13, 2)
local hollowHouse = W.build("house", 22, 14, {tag = "2;1"})
local eastHouse = W.build("house", 25, 2, {tag = "2;2"})
local westHouse = W.build("house", 1, 2, {tag = "2;2"})
local bar = W.build("burger", 20, 3, {tag = "2;1"})
W.people(3, 13, 3, 3)
W.workers(3, 12, 7, 3)
W.barrier("tree00", 10, 14)
local sawmill = W.build("sawmill", 4, 14, {tag = "2;1"})
-- Each building's product, back a while after it is taken: the clicks beside the income.
W.item("money", 25, 14, {owner = hollowHouse})
W.item("money", 28, 2, {owner = eastHouse})
W.item("money", 4, 2, {owner = westHouse})
W.item("food", 22, 3, {owner = bar})
W.item("wood", 7, 14, {owner = sawmill})
W.barrier("tree00", 20, 14)
W.barrier("tree00", 6, 8)
W.barrier("tree00", 24, 8)
-- Wood for the upgrades and a little money and food to start with, near the base.
W.barrier("tree00", 6, 5)
W.barrier("tree00", 24, 5)
W.item("money", 16, 8)
W.item("money", 11, 6)
W.item("food", 8, 2)
W.item("food", 19, 7)
W.item("food", 29, 8)
