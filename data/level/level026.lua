-- Level 026: winter trains: two big stones lie on the track; no coins lie about, so the houses'
-- rent is the money, and their repairs wait for the sawmill, whose wood lies by the west edge,
-- and the two trees beyond the house over the snow field. Two bridges over the creeks reach a
-- tree each: they cost more wood than they give, and built before the houses they hold the
-- rent back some 40 s.
local W = require "world"

W.level("026", [[
*******************~**~~********
,,*****************~**~~********
**,,,**************~**~~********
*****,,************~**~~********
*******,,**********~**,,********
*********,,,*******~**~~********
************,,*****~**~~********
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
W.barriers("tree00", 29, 12, 2, 2, 0)
-- A sawmill to mend, whose wood mends a second house and raises both.
W.build("house", 8, 2, {tag = "2"})
W.item("wood", 1, 9, {owner = W.build("sawmill", 3, 3, {tag = "1"})})
-- The creeks' bridges, one behind the other, and their trees.
W.barrier("bridge_wood01", 25, 15, {key = "br"})
W.node("br", 25, 14)
W.barrier("tree00", 24, 18)
W.barrier("bridge_wood00", 22, 19, {key = "br2"})
W.node("br2", 24, 19)
W.barrier("tree00", 20, 20)
