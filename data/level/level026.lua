-- Level 026: winter trains: two big stones lie on the track; the house over the snow field
-- pays for them once the two trees beside it give the wood for its repair, and no coins lie
-- by the base, so the rent is the money. A bridge over the creek reaches a coin and a tree:
-- its wood is the house's repair, and it pays back less than it costs.
local W = require "world"

W.level("026", [[
*******************~************
,,*****************~************
**,,,**************~************
*****,,************~************
*******,,**********~************
*********,,,*******~************
************,,*****~************
**************,,***~~~~~~,~~~~~~
****************,,,~~~~~~,~~~~~~
*******************,,***********
*********************,,*********
***********************,,,******
**************************,,****
****************************,,**
******************************,,
********************************
********************************
********************************
********************************
********************************
********************************
********************************
********************************
********************************
]])

W.base(13, 2)
W.train(40, 720)
W.build("terminal", 6, 16, {tag = "1;0"})
W.workers(3, 12, 7, 3)
-- A family by the base, who take the worker slots of the buildings.
W.people(2, 17, 4, 2)
W.barrier("stone_big00", 14, W.trackRow(14), {name = "train"})
W.barrier("stone_big00", 20, W.trackRow(20), {name = "train"})
W.build("house", 25, 3, {tag = "2", name = "house0"})
W.barriers("tree00", 28, 8, 2, 2, 0)
-- A sawmill to mend, whose wood mends a second house and raises both.
W.build("house", 8, 2, {tag = "2"})
W.item("wood", 6, 2, {owner = W.build("sawmill", 3, 3, {tag = "1"})})
W.barrier("bridge_wood01", 25, 15, {key = "br"})
W.node("br", 25, 14)
W.item("money", 21, 18)
W.barrier("tree00", 23, 17)
