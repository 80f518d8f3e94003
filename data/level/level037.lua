-- Level 037: winter fires: the bar, the island's only food, and the house, most of its money, burn
-- for a long time unless the firefighter puts them out; the villagers wait across the river and
-- behind two rocks. No coins or planks lie about and the bar starts at its lowest level, its
-- food coming out at the far east end of the bank, so the rocks wait on the fires being put out
-- and on the bar's food; the three trees by the cottage are the bridge's wood.
local W = require "world"

W.level("037", [[
********************************
********************************
********************************
************#######*************
************#*****#*************
************#*****#*************
******************#*************
************#*****#*************
************#######*************
~~~~~~,~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~,~~~~~~~~~~~~~~~~~~~~~~~~~
********************************
*********************#########**
*********************#*******#**
*********************#*******#**
*********************#*******#**
*****************************#**
*********************#*******#**
*********************#*******#**
*********************#########**
********************************
********************************
********************************
********************************
]])

W.base(13, 2)
W.item("food", 31, 12, {owner = W.build("burger", 9, 3, {tag = "2;0", name = "0"})})
W.build("house", 3, 2, {tag = "2;1", name = "0"})
W.build("firestation", 17, 7, {tag = "0;0"})
-- A cottage without an upgrade and a sawmill that do not burn: slow money and wood, whatever
-- the fires take.
W.build("house", 25, 1, {tag = "0;0"})
W.build("sawmill", 1, 10, {tag = "1;0"})
W.unit("firefighter", 18, 8)
W.workers(3, 12, 7, 3)
W.barriers("tree00", 29, 0, 3, 1, 0)
W.barrier("bridge_wood01", 6, 13, {key = "br"})
-- Its workers stand in the ford below it, on the near side.
W.node("br", 6, 12)
W.people(4, 2, 17, 4)
W.barrier("stone00", 12, 17)
W.people(3, 14, 17, 3)
W.barrier("stone_big00", 21, 7)
W.people(3, 24, 7, 3)
-- The long fires burn the only source of food or money.
W.expect("soleSource", "0")
