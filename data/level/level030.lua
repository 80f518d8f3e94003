-- Level 030: snow on the river: the dynamite for the rock in the hollow lies far across it, by
-- the west bank, and so do two rock pens. The house, the only money, stands in the hollow, so
-- the bridge first brings its rent some 20 s sooner than mending the bar and mending and raising
-- the sawmills first. No wood or coins lie about, the bar starts broken at its only level, the
-- house has one upgrade and both pens' rocks are big, so the pens wait for the house's money
-- and the bar's food.
local W = require "world"

W.level("030", [[
********************************
********************************
********************************
********************************
*#######*******************#####
*#*****#*******************#****
*#*****#********#######****#****
*#*****#********#*****#****#****
*#**************#*****#****#****
*########*******#**********#****
****************######*****#****
~~~~~~~~~~~~~~~~~~~~~~,~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~,~~~~~~~~~
********************************
********************************
*########***********************
*#******#***********************
*#******#***********************
*#******************************
*#******#***********************
*#******#***********************
*########***********************
********************************
********************************
]])

W.base(13, 2)
-- The bar's and the sawmills' products, back a while after they are picked up: something to
-- fetch while the wood for the next repair comes in.
W.item("food", 22, 2, {owner = W.build("burger", 20, 3, {tag = "0"})})
W.item("wood", 12, 9, {owner = W.build("sawmill", 9, 9, {tag = "1;0"})})
W.item("wood", 29, 2, {owner = W.build("sawmill", 26, 3, {tag = "1"})})
W.build("house", 2, 5, {tag = "1"})
W.workers(3, 12, 7, 3)
W.barrier("stone_dynamite", 8, 5)
W.barrier("tree00", 16, 8)
W.people(3, 5, 3, 3)
W.barrier("bridge_wood01", 22, 11, {key = "br"})
-- Its workers stand on the near bank: the bridge has no cell of its own to walk to.
W.node("br", 22, 10)
W.people(2, 24, 15, 2)
W.barrier("stone_big00", 8, 15)
W.item("dynamite", 1, 13)
W.people(2, 3, 16, 2)
W.barrier("stone_big00", 22, 14)
W.people(2, 18, 15, 2)
