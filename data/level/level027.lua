-- Level 027: bush fires in the dunes: six to put out, seven villagers to bring home, and only
-- the houses' rent pays the calls. The sawmill starts broken and its wood lies by the east
-- edge, one house starts low and the other in ruins, so the five trees' wood is worth its
-- weight in rent; the bridges over the ford and to the isle reach one tree each and cost more
-- than they give (the plan leaves them and wins some 15 s before the orders that build them).
local W = require "world"

W.level("027", [[
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
:#########:::::::::::##########:
:#:::::::#:::~~~~~:::#::::::::#:
:#:::::::#:::~:::~:::#::::::::#:
:#:::::::#:::~:::~:::#::::::::#:
:#:::::::#:::~:::~:::#::::::::#:
:#:::::::::::~~,~~::::::::::::#:
:#:::::::#:::~~,~~:::#::::::::#:
:#:::::::#:::::::::::#::::::::#:
:#########:::::::::::##########:
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::~~~~~~
::::::::::::::::::::::::::~~~~~~
::::::::::::::::::::::::::~~::::
::::::::::::::::::::::::::~~::::
::::::::::::::::::::::::::,,::::
::::::::::::::::::::::::::~~::::
]])

W.base(13, 2)
W.build("firestation", 20, 3, {tag = "0;0"})
W.unit("firefighter", 21, 4)
W.unit("firefighter", 21, 4)
W.build("house", 3, 3, {tag = "1;0"})
W.build("house", 7, 3, {tag = "0"})
W.item("wood", 30, 12, {owner = W.build("sawmill", 9, 9, {tag = "0"})})
W.barriers("tree00", 1, 11, 3, 2, 0)
W.barrier("tree00", 17, 8)
-- The bridges over the ford and to the isle, each to one tree.
W.barrier("bridge_wood00", 26, 1, {key = "ford"})
W.node("ford", 25, 1)
W.barrier("tree00", 29, 2)
W.barrier("bridge_wood01", 15, 15, {key = "isle"})
W.node("isle", 15, 14)
W.barrier("tree00", 15, 18)
W.item("food", 27, 8, {owner = W.build("burger", 25, 8, {tag = "0;0"})})
W.workers(3, 12, 7, 3)
W.barrier("fire", 9, 16)
W.people(4, 3, 16, 4)
W.barrier("stone_big00", 21, 16)
W.people(3, 23, 16, 3)
for _, p in ipairs{{12, 11}, {16, 13}, {19, 10}, {6, 10}, {28, 11}} do W.barrier("fire", p[1], p[2]) end
