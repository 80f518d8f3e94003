-- Level 005: a tree and a stone, a rock that only dynamite will move, and a frozen creek and two
-- big stones before the east hollow; an old sawmill in the west hollow, whose wood mends the house
-- that pays for the stones, or builds the bridge.
local W = require "world"

W.level("005", [[
********************************
********************************
*##########********###########**
*#********#********#***#*****#**
*#********#********#***#*****#**
*#********#********#***#*****#**
*#********#************#*****#**
*#********#********#***#*****#**
*#*****************#***#*#***#**
*#********#********#***#*#***#**
*##########********#####,#####**
***********************~,~******
********************************
#####*##########################
********************************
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
-- The bar stands at its top, so food never keeps a barrier back and the sawmill's wood decides
-- what comes first. Its meal comes back a while after it is picked up.
local bar = W.build("burger", 20, 3, {tag = "2;2"})
W.item("food", 23, 2, {owner = bar})
-- The house lies in ruins and is the only money once the two coins by the snow wall are spent on
-- the hollow's stone. Mended with the sawmill's first wood, its rent pays for the east stones
-- while the wood comes round for the bridge; the bridge built first leaves the house waiting some
-- 14 s for wood, and the crew some 20 s at the stones.
local house = W.build("house", 6, 3, {tag = "0", name = "house0"})
W.item("money", 10, 2, {owner = house})
W.item("money", 0, 9)
W.item("money", 31, 9)
W.workers(3, 12, 7, 3)
-- The snow wall across the valley has one gap with a tree in it, the west hollow a stone.
W.barrier("tree00", 5, 10)
W.barrier("stone00", 10, 15)
W.people(6, 3, 16, 3)
-- An old sawmill in the hollow, at its only level: its wood mends the house and builds the bridge.
local sawmill = W.build("sawmill", 6, 15, {tag = "0;0", node = {7, 14}})
W.item("wood", 9, 18, {owner = sawmill})
W.item("dynamite", 4, 19)
-- The east hollow in two: two villagers behind the rock; four over the creek, at the end of a
-- passage held by two big stones.
W.barrier("stone_dynamite", 19, 17)
W.people(2, 21, 17, 2)
W.barrier("bridge_wood01", 24, 12, {key = "br"})
W.node("br", 24, 11)
W.barrier("stone_big00", 24, 14)
W.barrier("stone_big00", 24, 15)
W.people(4, 24, 17, 2)
-- "No Blast" asks for a win without the dynamite.
W.expect("metStanding", "stone_dynamite")
