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
W.build("house", 3, 3, {tag = "2;2"})
W.build("house", 19, 9, {tag = "2;2"})
-- A raider sits in the third house until a cop throws him out.
W.build("house", 7, 6, {tag = "2;2", name = "house0"})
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
