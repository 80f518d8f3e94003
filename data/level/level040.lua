-- Level 040: the finale: fires that come again and again on the far derrick called "sawmill0"
-- and the bars called "gas0", "house0" and "house1" (the script lights them by name), a raider
-- in the gap over the brook on the way to the sick man and the dynamite whom only a cop moves,
-- the helicopter for three stranded on the islands, which flies on the derricks' gas, the
-- dynamite for one pen, the valve for the fog over another and a medic for the sick man. Eight
-- villagers, and every one of them must come home. The sawmill at its lowest level is all the
-- wood: the heliport, the broken near derrick, the road bridge and the police station take
-- every plank, so the houses' upgrades cost the finale its gold; the far derrick is the only gas
-- until the near one is mended, so its fire answered at once pays, and the bars' food is not
-- wanted (the stock holds 9999), so their fires only cost the money the cure waits for.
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
*******************~~,~~******~~
*******************~~,~~******~~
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
W.build("heliport", 8, 3)
W.helicopter()
W.build("sawmill", 3, 3, {tag = "0;0"})
W.item("money", 6, 11, {owner = W.build("house", 3, 8, {tag = "2;0"})})
W.item("money", 11, 8, {owner = W.build("house", 8, 8, {tag = "1;0"})})
W.build("burger", 24, 3, {tag = "0;0", name = "house0"})
W.build("firestation", 14, 8, {tag = "0;0"})
W.unit("firefighter", 15, 9)
-- The far derrick, in the officer's hollow, burns at each cycle's first minute and the bar by
-- the fire station ten seconds later; the near derrick starts broken.
W.build("derrick", 2, 16, {tag = "0;0", name = "sawmill0"})
W.build("derrick", 22, 8, {tag = "0"})
W.build("burger", 19, 8, {tag = "0;0", name = "gas0"})
W.build("burger", 11, 14, {tag = "0;0", name = "house1"})
W.build("hospital", 27, 10, {tag = "0;0"})
W.unit("medic", 28, 11)
W.workers(3, 12, 6, 3)
-- The officer behind the tree.
W.barrier("tree00", 8, 16, {name = "gate"})
W.unit("cop", 6, 18)
-- The raider in the gap over the brook, the sick man and the dynamite behind him.
W.marauder("barrier", 21, 13, {name = "raider"})
-- Where the beaten raider runs off to, at the east shore; it sends no one.
W.marauderBase(31, 13, 0)
W.person(23, 15, {kind = "medic", name = "sick"})
W.item("dynamite", 24, 14)
-- Two behind the rock that only the dynamite moves.
W.barrier("stone_dynamite", 19, 19)
W.people(2, 21, 19, 2)
-- Two in the fog, which the valve in the nook behind the big stone clears.
W.barrier("green_fog", 13, 18, {name = "valve"})
W.people(2, 12, 20, 2)
W.barrier("stone_big00", 17, 15)
W.tap(17, 16, "valve")
-- The road bridge over the brook to the gap; its workers stand on the near bank.
W.barrier("bridge_auto01", 21, 11, {key = "br"})
W.node("br", 21, 10)
-- Three on the islands for the helicopter: the derricks' gas, while they do not burn.
for _, p in ipairs{{29, 2}, {29, 5}, {30, 3}} do W.person(p[1], p[2], {kind = "helicopter", name = "stranded"}) end
