-- Level 016: desert raiders come from their camp in the north-east, one every 9 s while one of
-- the three dune houses stands repaired and free: repair four houses, free the crew, and hold
-- out while ten raiders come. The house by the well, the sawmill and the police station are
-- no raiders' target, so rent and wood keep coming however the raids go.
local W = require "world"

W.level("016", [[
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
::::::::::::::::::::::::::::::::
:########:::::::::::::::::::::::
:#::::::#:::::::::::::::::::::::
:#::::::#:::::::::::::::::::::::
:#::::::#:::::::::::::::::::::::
:#::::::::::::::::::::::::::::::
:#::::::#:::::::::::::::::::::::
:#::::::#:::::::::::::::::::::::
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
W.build("sawmill", 3, 3, {tag = "2;1"})
W.build("house", 22, 2, {name = "well"})
W.build("house", 26, 2, {name = "dune"})
W.build("house", 22, 8, {name = "dune"})
W.build("house", 26, 8, {name = "dune"})
W.workers(2, 14, 8, 2)
W.barrier("tree00", 8, 16)
W.workers(2, 3, 16, 2)
W.barrier("tree00", 12, 12)
W.barrier("tree00", 18, 14)
-- The camp's takings, enough to set the cops on the first raiders, and its timber.
W.item("money", 10, 7)
W.item("money", 11, 8)
W.item("money", 12, 7)
W.item("wood", 18, 9)
W.item("wood", 19, 10)
W.item("wood", 18, 11)
W.marauderBase(24, 18, 9, "dune")
