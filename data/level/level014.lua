-- Level 014: catch the thirteen coloured rabbits in the walled meadow below the track, whose
-- only way in is the tree in its west wall. The houses start at their lowest: the train's load of
-- wood each minute raises them, and their rent and coins pay for the rabbits; the terminal's
-- upgrade takes the same wood and brings no train sooner.
local W = require "world"

W.level("014", [[
********************************
,,******************************
**,,,***************************
*****,,*************************
*******,,***********************
*********,,,********************
************,,******************
**************,,****************
****************,,,*************
*******************,,***********
*********************,,*********
***********************,,,******
**************************,,****
****************************,,**
******************************,,
********************###########*
********************#*********#*
********************#*********#*
********************#*********#*
******************************#*
********************#*********#*
********************#*********#*
********************###########*
********************************
]])

W.base(13, 2)
W.train(40, 720)
W.build("terminal", 6, 16, {tag = "2;0"})
W.item("money", 2, 6, {owner = W.build("house", 3, 3, {tag = "2;0"})})
W.item("money", 10, 3, {owner = W.build("house", 7, 3, {tag = "2;0"})})
W.item("money", 2, 11, {owner = W.build("house", 3, 8, {tag = "2;0"})})
W.item("money", 10, 8, {owner = W.build("house", 7, 8, {tag = "2;0"})})
W.workers(4, 12, 7, 4)
-- A family by the base, who take the worker slots of the buildings.
W.people(2, 17, 4, 2)
W.barrier("tree00", 20, 4)
W.animals("rabbit", 13, 21, 2, 5, true)
