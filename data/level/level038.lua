-- Level 038: rabbits in the snow: free three workers and the cop snowed in with them, have the
-- raider thrown out of the best house, and catch a dozen.
local W = require "world"

W.level("038", [[
################################
################################
*###############**********######
*#*************#**********######
*#*************#**********######
*#*************#**********######
*#*************#**********######
*#*************#**********######
*#************************######
*#*************#****************
*#*************#****************
*#*************#****************
*###############****************
********************************
***********************########*
***********************#******#*
***********************#******#*
***********************#******#*
******************************#*
***********************#******#*
***********************#******#*
***********************########*
********************************
********************************
]])

W.base(13, 2)
-- The two free houses pay the lower rent, so the raider's house is most of the hares' money.
W.build("house", 3, 3, {tag = "1;1"})
W.build("house", 19, 9, {tag = "1;1"})
-- A raider sits in the best house until a cop throws him out.
W.build("house", 7, 6, {tag = "2;1", name = "house0"})
W.marauder("invader", 8, 7)
W.workers(3, 12, 7, 3)
-- Two people at the base, for the houses' slots.
W.people(2, 14, 3, 2)
W.barrier("tree00", 23, 5)
W.workers(3, 24, 3, 3)
-- The police station stands in the hollow with the snowed-in workers.
W.build("police", 26, 5, {tag = "0;0"})
W.unit("cop", 27, 6)
W.barrier("tree00", 15, 15)
-- The raider's takings, dropped on his way in.
W.item("money", 11, 4)
W.item("money", 9, 10)
W.animals("rabbit", 12, 3, 13, 4)
-- Far in the north-east, a stand of trees and the food to cut them: the wood of one upgrade,
-- which raises a house's rent and quickens its slots for the rest of the hunt.
for _, p in ipairs{{20, 18}, {22, 19}, {24, 17}} do W.barrier("tree00", p[1], p[2], {name = "stand"}) end
for _, p in ipairs{{17, 19}, {25, 20}, {30, 12}} do W.item("food", p[1], p[2]) end
