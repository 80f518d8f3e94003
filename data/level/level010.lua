-- Level 010: build up an economy: the houses, the bar and the yard's sawmill start at their
-- lowest and the west house is broken, so the income alone takes twice the time limit; the
-- first wood raises the yard's sawmill or bridges the moat to the hollow's sawmill, already
-- raised once; the island's bridge reaches coins, a rent bonus and trees. The hollow's house is
-- listed first, so that the people's first free slot is the one that pays money.
local W = require "world"

W.level("010", [[
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
...........~~.....~~............
.~~~~~~~~~~~~.....~~###########.
.~........~~~.....~~#.........#.
.~........~~~~~,~~~~#.........#.
.~........~~~~~,~~~~#.........#.
.~........~.........#.........#.
.~........,,..................#.
.~........~.........#.........#.
.~........~.........#.........#.
.~~~~~~~~~~.........###########.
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
local hollowHouse = W.build("house", 22, 14, {tag = "1;0"})
local eastHouse = W.build("house", 25, 2, {tag = "1;0"})
local westHouse = W.build("house", 1, 2, {tag = "1"})
local bar = W.build("burger", 20, 3, {tag = "1;0"})
W.people(3, 13, 3, 3)
W.workers(3, 12, 7, 3)
local sawmill = W.build("sawmill", 4, 14, {tag = "2;1"})
W.barrier("bridge_wood00", 10, 14, {key = "br0"})
W.node("br0", 12, 14)
-- Each building's product, back a while after it is taken: the clicks beside the income.
W.item("money", 25, 14, {owner = hollowHouse})
W.item("money", 28, 2, {owner = eastHouse})
W.item("money", 4, 2, {owner = westHouse})
W.item("food", 22, 3, {owner = bar})
W.item("wood", 7, 14, {owner = sawmill})
-- The yard's sawmill by the base, and the island over the pond.
local yard = W.build("sawmill", 5, 6, {tag = "2;0"})
W.barrier("bridge_wood01", 15, 16, {key = "br1"})
W.node("br1", 15, 15)
W.item("money", 15, 19)
W.item("money", 16, 20)
W.item("bonus_fast_money", 13, 19)
W.item("money", 14, 19)
W.item("money", 16, 19)
W.item("money", 15, 18)
W.item("money", 13, 20)
W.barrier("tree00", 17, 18)
W.barrier("tree00", 13, 18)
W.barrier("tree00", 17, 20)
W.barrier("tree00", 14, 20)
-- A little money and food to start with near the base, and trees for wood while the
-- sawmills are low.
W.item("money", 16, 8)
W.item("money", 11, 6)
W.item("food", 8, 2)
W.item("food", 19, 7)
W.item("food", 29, 8)
W.barrier("tree00", 9, 9)
W.barrier("tree00", 10, 10)
W.barrier("tree00", 27, 10)
W.barrier("tree00", 26, 9)
