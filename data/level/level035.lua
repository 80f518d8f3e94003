-- Level 035: a green poison fog shuts a hollow; the valve that clears it is on the other side of
-- the island, across the river and down a passage with a rock and a tree in it. The road bridge
-- costs the wood each of the two houses' first upgrade costs, and the houses' first rent already
-- pays for the rock: the way first wins, raising the houses does not pay back in time.
-- Its tutorial only explains the fog and the valve, each hint read and closed with a key: a
-- player who acts on no hint still wins, as the valve takes a click like any barrier.
local W = require "world"

W.level("035", [[
...................~~...........
...................~~...........
...................~~...........
...................~~...........
...................~~...........
...................~~...........
...................~~...........
...................~~...........
...................~~...........
.########..........~~...........
.#......#..........~~...........
.#......#..........~~...........
.#.................~~...#######.
.#.................,,...#.....#.
.#......#..........~~...#.....#.
.########..........~~...##....#.
...................~~.........#.
...................~~...##....#.
...................~~...#######.
...................~~...........
...................~~...........
...................~~...........
...................~~...........
...................~~...........
]])

W.base(13, 2)
W.item("food", 11, 2, {owner = W.build("burger", 9, 3, {tag = "1;0"})})
W.item("wood", 16, 10, {owner = W.build("sawmill", 13, 11, {tag = "1;0"})})
W.item("money", 2, 6, {owner = W.build("house", 3, 3, {tag = "2;0"})})
W.item("money", 7, 19, {owner = W.build("house", 4, 18, {tag = "2;0"})})
-- Driftwood on the near bank; the food lies over the river.
W.item("wood", 17, 6)
W.item("wood", 11, 7)
W.item("food", 23, 15)
W.item("wood", 15, 8)
-- A copse on the near bank: wood for the food, while the products come round.
W.barrier("tree00", 7, 6)
W.barrier("tree00", 17, 15)
W.barrier("tree00", 16, 6)
W.barrier("tree00", 5, 7)
W.workers(3, 12, 7, 3)
W.barrier("green_fog", 8, 10, {name = "tap1"})
W.people(4, 3, 10, 2)
W.barrier("bridge_auto00", 19, 10, {key = "br"})
-- Its workers stand on the near bank.
W.node("br", 18, 10)
W.barrier("stone_big00", 24, 7)
W.barrier("tree00", 25, 7, {name = "gate0"})
W.tap(29, 10, "tap1")
W.expect("named", "tap1", OBJ_TAP)
