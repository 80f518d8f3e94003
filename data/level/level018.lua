-- Level 018: sand and thieves: a raider every half minute goes for a building (never the
-- house by the base, whose coins pay the cop) while the crew opens three hollows, two of them
-- behind big stones that take the buildings' earnings; the products that come round and a
-- grove fill the waits. The first wood and food either
-- bridge the stream in front of the three workers or raise the sawmill and mend the broken
-- one, whose wood then raises the bar and the houses sooner.
local W = require "world"

W.level("018", [[
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
:########:::::::::::::#########:
:#::::::#:::::::::::::#:::::::#:
:#::::::#:::::::::::::#:::::::#:
:#::::::#:::::::::::::#:::::::#:
:#::::::::::::::::::::::::::::#:
:#::::::#:::::::::::::#:::::::#:
:#::::::#:::::::::::::#:::::::#:
:########:::::::::::::#########:
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
:#######::::::::::::::::::::::::
:#:::::~~:::::::::::::::::::::::
:#:::::~~:::::::::::::::::::::::
:#:::::,,:::::::::::::::::::::::
:#:::::~~:::::::::::::::::::::::
:#:::::~~:::::::::::::::::::::::
:#######::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
]])

W.base(13, 2)
W.build("police", 20, 3, {tag = "0;0"})
W.unit("cop", 21, 4)
-- The houses' coins come round again too; a grove by the sawmill gives wood for the houses.
-- The house by the base can be raised once: answering every raid from its coins alone would
-- leave the stock short of the big stones' money for good.
W.item("money", 12, 4, {owner = W.build("house", 9, 3, {tag = "2;1"})})
W.item("money", 6, 2, {owner = W.build("house", 3, 1, {tag = "1;0", name = "raided"})})
for _, p in ipairs{{28, 8}, {20, 10}} do W.barrier("tree00", p[1], p[2], {name = "grove"}) end
W.build("sawmill", 24, 9, {tag = "1;0", name = "raided"})
-- A broken sawmill to mend: more wood for whoever gets to it first.
W.build("sawmill", 16, 12, {tag = "1", name = "raided"})
local burger = W.build("burger", 11, 8, {tag = "1;0", name = "raided"})
-- Its product, back a while after it is picked up: something to do between the big steps.
W.item("food", 13, 8, {owner = burger})
W.workers(2, 15, 8, 2)
W.item("food", 17, 5)
W.barrier("bridge_wood00", 7, 8, {name = "crew"})
W.workers(3, 2, 7, 3)
W.barrier("stone_big00", 8, 17)
W.people(4, 3, 17, 4)
W.barrier("stone_big00", 22, 17)
W.people(4, 23, 17, 3)
-- The raiders go for every building but the house by the base: its coins always pay the cop,
-- where two houses taken while the stock is short of his fee would make no money ever again.
W.marauderBase(15, 20, 30, "raided")
