-- Level 039: a mountain pass: nine villagers, and food and money to gather before leaving. Four
-- wait across a torrent: its road bridge costs wood, as do the two ruined houses' repairs and
-- each house's upgrade. The coins are short: the repairs pay back, the upgrades too late.
local W = require "world"

W.level("039", [[
################################
################################
.#########...........###########
.#.......#...........#~...######
.#.......#...........#~...######
.#.......#...........#~...######
.#.......#...........#~...######
.#...................,,...######
.#.......#...........#~...######
.#.......#...........#~...######
.#########...........###########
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
................................
................................
]])

W.base(13, 2)
W.item("food", 22, 2, {owner = W.build("burger", 20, 3, {tag = "2;0"})})
-- The west house leaves no coins lying about: its rent is all it gives.
W.build("house", 3, 3, {tag = "2;0"})
-- A sawmill for the upgrades that pay back before the supplies are full.
W.build("sawmill", 25, 6, {tag = "2;0"})
W.build("house", 24, 1, {tag = "2", name = "ruin"})
W.build("house", 8, 4, {tag = "2", name = "ruin"})
W.workers(3, 12, 7, 3)
W.animals("chip", 3, 11, 10, 3)
W.barrier("stone00", 9, 16)
W.people(5, 3, 16, 5)
W.barrier("bridge_auto00", 21, 16, {key = "br"})
W.node("br", 20, 16)
W.people(4, 23, 16, 3)
