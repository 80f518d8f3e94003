-- Level 040: the finale: fires that come again and again on the bar and the derricks, a raider
-- in a house for the police, the helicopter for the stranded, the dynamite for one pen, the valve
-- for the fog over another and a medic for the sick man. Thirteen villagers, eight to save: the
-- player picks the rescues worth their price.
local W = require "world"

W.level("040", [[
********************************
**********#######***************
**********#*****#**#######******
*########*#*****#**#*****#******
*#******#*###**##********#******
*#******#**********#######******
*#******#********#########******
*#**************#*#******#******
*#******#*********#******#******
*#******#*********#******#******
*########*********###*####******
******************************~~
******************************~~
******************************~~
******************************~~
***************************~~~~~
***************************~****
***************************~****
***************************~****
***************************~****
***************************~****
***************************~****
***************************~~~~~
********************************
]])

W.base(13, 2)
W.build("police", 20, 3, {name = "police0"})
W.build("heliport", 8, 3, {tag = "0;0"})
W.helicopter()
W.build("sawmill", 3, 3, {tag = "1;0"})
W.item("money", 6, 11, {owner = W.build("house", 3, 8, {tag = "2;0"})})
-- The raider sits in the second house until a cop throws him out.
W.build("house", 8, 8, {tag = "1;0", name = "house0"})
W.marauder("invader", 9, 9)
W.build("firestation", 14, 8, {tag = "0;0"})
W.unit("firefighter", 15, 9)
W.build("burger", 18, 9, {tag = "1;0", name = "burger0"})
W.build("derrick", 22, 8, {tag = "1;0", name = "gas0"})
W.build("derrick", 11, 14, {tag = "1", name = "gas1"})
W.build("hospital", 27, 10, {tag = "0;0"})
W.unit("medic", 28, 11)
W.workers(3, 12, 6, 3)
-- The officer and three villagers behind the tree.
W.barrier("tree00", 8, 16)
W.unit("cop", 4, 18)
W.people(3, 2, 16, 3)
-- A villager, a sick man and the dynamite behind the big stone.
W.barrier("stone_big00", 21, 13)
W.person(21, 15)
W.person(23, 15, {kind = "medic"})
W.item("dynamite", 24, 14)
-- Two behind the rock that only the dynamite moves.
W.barrier("stone_dynamite", 19, 19)
W.people(2, 21, 19, 2)
-- Two in the fog, which the valve in the nook behind the stone clears.
W.barrier("green_fog", 13, 18, {name = "valve"})
W.people(2, 12, 20, 2)
W.barrier("stone00", 17, 15)
W.tap(17, 16, "valve")
for _, p in ipairs{{29, 2}, {29, 4}, {29, 6}, {30, 3}} do W.person(p[1], p[2], {kind = "helicopter"}) end
W.expect("burnable", "burger0", "gas0")
