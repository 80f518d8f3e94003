-- Level 018: sand and raiders: a raider every half minute comes for the bar, the only kitchen,
-- whose food the big stones in front of the eight villagers need: a raider left inside keeps
-- them shut for good, so the cop, paid from the houses' coins, stops each one on the road or
-- throws him out. The crew opens three hollows meanwhile, two of them behind two stones each;
-- the products that come round and a grove fill the waits. The first wood and food either
-- bridge the stream in front of the three workers or raise the sawmill and mend the broken
-- one, whose wood then raises the bar and the houses sooner.
local W = require "world"

W.level("018", [[
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
:########:::::::::::::#########:
:#::::::#:::::::::::::#:::::::#:
:#::::::#:::::::::::::#:::::::#:
:#::::::##:::::::::::##:::::::#:
:#::::::::::::::::::::::::::::#:
:#::::::##:::::::::::##:::::::#:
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
-- No raider goes for the houses: their coins pay the cop and the big stones.
W.item("money", 12, 4, {owner = W.build("house", 9, 3, {tag = "2;1"})})
W.item("money", 6, 2, {owner = W.build("house", 3, 1, {tag = "1;0"})})
for _, p in ipairs{{28, 8}, {20, 10}} do W.barrier("tree00", p[1], p[2], {name = "grove"}) end
W.build("sawmill", 24, 9, {tag = "1;0"})
-- A broken sawmill to mend: more wood for whoever gets to it first.
W.build("sawmill", 16, 12, {tag = "1"})
local burger = W.build("burger", 11, 8, {tag = "1;0", name = "raided"})
-- Its product, back a while after it is picked up: something to do between the big steps.
W.item("food", 13, 8, {owner = burger})
W.workers(2, 15, 8, 2)
W.item("food", 17, 5)
W.barrier("bridge_wood00", 7, 8, {name = "crew"})
W.workers(3, 2, 7, 3)
-- Each hollow's gate is walled in two deep, a stone before its big stone, so the food of the
-- bar that the raiders go for fills more of the clock.
W.barrier("stone_big00", 8, 17)
W.barrier("stone00", 9, 17)
W.people(4, 3, 17, 4)
W.barrier("stone_big00", 22, 17)
W.barrier("stone_big00", 21, 17)
W.people(4, 23, 17, 3)
-- The raiders go for the bar alone: past the first stock and the loose food it makes all the
-- food the goals need.
W.marauderBase(15, 20, 30, "raided")
W.expect("soleSource", "raided")
