-- Level 029: rain and chipmunks: catch six in the meadow and repair three houses, raising them
-- with the sawmill's wood so that their rent pays for the chase. Two workers share the houses,
-- the chase and the coins in the far corners, so a worker sent after a chipmunk is one not
-- raising a house.
local W = require "world"

W.level("029", [[
################################
################################
.###############..........######
.#.............#..........######
.#.............#..........######
.#.............#..........######
.#.............#..........######
.#.............#..........######
.#........................######
.#.............#................
.#.............#................
.#.............#................
.###############................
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
W.build("sawmill", 20, 3, {tag = "2;2"})
W.build("house", 3, 3, {tag = "2"})
W.build("house", 7, 7, {tag = "2"})
W.build("house", 24, 8, {tag = "2"})
W.workers(2, 12, 7, 2)
-- Two people at the base, for the houses' slots.
W.people(2, 14, 3, 2)
W.barrier("tree00", 15, 15)
W.animals("chip", 6, 5, 15, 3)
W.barrier("tree00", 18, 9)
W.barrier("tree00", 11, 9)
W.item("money", 1, 1)
W.item("money", 31, 1)
W.item("money", 30, 11)
W.item("money", 22, 20)
W.item("money", 3, 20)
