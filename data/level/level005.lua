-- Level 005: a tree and a stone, a rock that only dynamite will move, and two big stones to dig
-- out; an old sawmill in the west hollow, whose wood mends the house that pays for them.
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
*#*****************#***#*****#**
*#********#********#***#*****#**
*##########********#####*#####**
********************************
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
-- The bar's meal comes back a while after it is picked up.
local bar = W.build("burger", 20, 3, {tag = "1;0"})
W.item("food", 23, 2, {owner = bar})
-- The house lies in ruins and is the only money once the two coins by the snow wall are spent on
-- the hollow's stone: the sawmill's wood mends it, and its rent pays for the east stones.
local house = W.build("house", 6, 3, {tag = "0", name = "house0"})
W.item("money", 10, 2, {owner = house})
W.item("money", 0, 9)
W.item("money", 31, 9)
W.workers(3, 12, 7, 3)
-- The snow wall across the valley has one gap with a tree in it, the west hollow a stone.
W.barrier("tree00", 5, 10)
W.barrier("stone00", 10, 15)
W.people(6, 3, 16, 3)
-- An old sawmill in the hollow: its wood mends the house and buys the upgrades of the bar and itself.
local sawmill = W.build("sawmill", 6, 15, {tag = "1;0", node = {7, 14}})
W.item("wood", 9, 18, {owner = sawmill})
W.item("dynamite", 4, 19)
-- The east hollow in two: two villagers behind the rock, four behind a stone and the big stone.
W.barrier("stone_dynamite", 19, 17)
W.people(2, 21, 17, 2)
W.barrier("stone_big00", 24, 12)
W.barrier("stone_big00", 24, 13)
W.people(4, 24, 15, 2)
-- "No Blast" asks for a win without the dynamite.
W.expect("metStanding", "stone_dynamite")
