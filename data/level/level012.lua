-- Level 012: frozen rivers: free two workers from the hollow, then bridge the river and the two
-- streams beyond it with the wood of the sawmill they repair, and break the big stone at each
-- stream's far end with the burger bar's food. The bar leaves no food lying about, so its
-- upgrade, and the sawmill's, pay for themselves before the stones.
local W = require "world"

W.level("012", [[
*********~~**~~*****************
*********~~**~~*****************
*********~~**~~*****************
*********~~**~~*****************
*********~~**~~*****************
*********,,**,,*****************
*********~~**~~*****************
*********~~**~~*****************
*********~~**~~*****************
*********~~**~~*****************
~~~~~~~~~~~~~~~~~~~~,~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~,~~~~~~~~~~~
********************************
*########***********************
*#******#***********************
*#******#***********************
*#******#***********************
*#******************************
*#******#***********************
*#******#***********************
*########***********************
********************************
********************************
********************************
]])

W.base(13, 2)
local sawmill = W.build("sawmill", 22, 3, {tag = "2"})
local house = W.build("house", 28, 1, {tag = "0;0"})
local burger = W.build("burger", 27, 6, {tag = "2;0"})
-- Their products, back a while after they are picked up: something to do between the big
-- steps. The house's rent pays for the stones.
W.item("wood", 25, 3, {owner = sawmill})
W.item("money", 31, 2, {owner = house})
W.workers(2, 12, 7, 2)
W.barrier("stone00", 8, 6)
W.workers(2, 3, 5, 2)
W.barrier("tree00", 24, 8)
W.barrier("bridge_wood01", 20, 12, {key = "br"})
-- Its workers stand on the near bank: the bridge has no cell of its own to walk to.
W.node("br", 20, 11)
-- Two villagers over the river: put to work once the first bridge stands, they speed the
-- sawmill, but lose the achievement for keeping everyone out of the buildings.
W.people(2, 24, 18, 2)
-- Three more past the two streams, each bridge's far end held by a big stone.
W.barrier("bridge_wood00", 13, 18, {key = "br2"})
W.node("br2", 15, 18)
W.barrier("stone_big00", 12, 18)
W.barrier("bridge_wood00", 9, 18, {key = "br3"})
W.node("br3", 11, 18)
W.barrier("stone_big00", 8, 18)
W.people(3, 4, 18, 3)
