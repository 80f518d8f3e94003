-- Level 016: desert raiders come from their camp in the north-east, one every 9 s while one of
-- the three dune houses stands repaired and free: repair four houses, free the crew, and hold
-- out while ten raiders come. The sawmill starts at its lowest level and the camp's timber is
-- one load by the east edge, so the houses wait for the sawmill's wood: raised first, it brings
-- the raids (and their end) some 45 s sooner than houses first.
-- The house by the well, the sawmill and the police station are no raiders' target, so rent
-- and wood keep coming however the raids go, and nothing but the bridges wants food.
local W = require "world"

W.level("016", [[
::::::::::::~:::::~:::::::::::::
::::::::::::~:::::~:::::::::::::
::::::::::::~:::::~:::::::::::::
:########:::~:::::~:::::::::::::
:#::::::#:::~:::::~:::::::::::::
:#::::::#~~:~:::::~:::::::::::::
:#::::::#~~:~~~,~~~:::::::::::::
:#:::::::,,:~~~,~~~:::::::::::::
:#::::::#~~:::::::::::::::::::::
:#::::::#~~:::::::::::::::::::::
:########:::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
::::::::::::::::::::#:::::::::::
]])

W.base(13, 2)
W.build("police", 8, 3, {tag = "0;0"})
W.unit("cop", 9, 4)
W.unit("cop", 9, 4)
W.build("sawmill", 3, 3, {tag = "2;0"})
W.item("money", 25, 1, {owner = W.build("house", 22, 2, {name = "well"})})
W.build("house", 26, 2, {name = "dune"})
W.build("house", 22, 8, {name = "dune"})
W.build("house", 26, 8, {name = "dune"})
W.workers(2, 14, 8, 2)
-- A family by the base, who take the worker slots of the buildings.
W.people(2, 17, 4, 2)
W.barrier("bridge_wood00", 9, 16, {key = "wadi"})
W.node("wadi", 11, 16)
W.workers(2, 3, 16, 2)
-- The camp's timber, far off, and its takings by the west edge, enough to set the cops on the
-- first raiders.
W.item("wood", 29, 13)
W.item("money", 1, 9)
W.item("money", 2, 10)
W.item("money", 1, 11)
-- The pool's coins, and the food for both bridges.
W.barrier("bridge_wood01", 15, 16, {key = "pool"})
W.node("pool", 15, 15)
W.item("money", 14, 20)
W.item("money", 16, 21)
W.item("money", 15, 19)
W.item("food", 6, 8)
W.item("food", 7, 9)
-- The camp stands in the open, off the wall: one by its end let raiders stall in its mouth.
W.marauderBase(29, 19, 9, "dune")
