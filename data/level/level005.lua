-- Level 005: a tree and a stone, a rock that only dynamite will move, and a big stone to dig out;
-- an old sawmill in the west hollow.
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
-- The bar's meal and the house's coin come back a while after they are picked up.
local bar = W.build("burger", 20, 3, {tag = "1;0"})
W.item("food", 23, 2, {owner = bar})
local house = W.build("house", 6, 3, {tag = "1;0"})
W.item("money", 10, 2, {owner = house})
W.workers(3, 12, 7, 3)
-- The snow wall across the valley has one gap with a tree in it, the west hollow a stone.
W.barrier("tree00", 5, 10)
W.barrier("stone00", 10, 15)
W.people(6, 3, 16, 3)
-- An old sawmill in the hollow: its wood can buy the bar's upgrade before the big stone.
local sawmill = W.build("sawmill", 6, 15, {tag = "0;0", node = {7, 14}})
W.item("wood", 9, 18, {owner = sawmill})
W.item("dynamite", 4, 19)
-- The east hollow in two: two villagers behind the rock, four behind the big stone.
W.barrier("stone_dynamite", 19, 17)
W.people(2, 21, 17, 2)
W.barrier("stone_big00", 24, 13)
W.people(4, 24, 15, 2)
-- "No Blast" asks for a win without the dynamite.
W.expect("metStanding", "stone_dynamite")
