-- Level 040: the last fires of the winter: repair the police station and bring in its officer,
-- free the villagers and fly the stranded home on the derrick's gas while the fires keep coming.
local W = require "world"

W.level("040", [[
********************************
********************************
********************************
*########***********************
*#******#***********************
*#******#***********************
*#******#*********########******
*#****************#******#******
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
W.build("sawmill", 3, 3, {tag = "1;0", name = "sawmill0"})
W.build("derrick", 22, 8, {tag = "1;1", name = "gas0"})
W.build("house", 8, 8, {tag = "1;0", name = "house0"})
W.build("house", 3, 8, {tag = "1;0", name = "house1"})
W.build("firestation", 14, 8, {tag = "0;0"})
W.unit("firefighter", 15, 9)
W.build("heliport", 8, 3, {tag = "0;0"})
W.helicopter()
W.build("derrick", 11, 15)
W.workers(3, 12, 6, 3)
W.barrier("tree00", 8, 16)
W.unit("cop", 4, 18)
W.people(3, 2, 16, 3)
W.barrier("stone00", 21, 13)
W.person(21, 15)
for _, p in ipairs{{29, 2}, {29, 4}, {29, 6}, {30, 3}} do W.person(p[1], p[2], {kind = "helicopter"}) end
W.expect("burnable", "gas0")
