-- Level 003: repair the seaport; the boat brings wood and fish from the sea and two sailors from
-- the waves, each for a tank of gas: the derrick's pumping sets the pace, and the planks on the
-- beach, the driftwood and the trees buy its upgrade at the price of gas for a trip.
local W = require "world"

W.level("003", [[
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
..#########.............~~~~~~~~
..#.......#.............~~~~~~~~
..#.......#.............~~~~~~~~
..#.......#.............~~~~~~~~
..#.......#.............~~~~~~~~
..#.......#.............~~~~~~~~
..#.......#.............~~~~~~~~
..####.####.............~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
.......................~~~~~~~~~
]])

W.base(13, 2)
W.build("seaport", 20, 10, {name = "seaport0"})
local derrick = W.build("derrick", 3, 2, {tag = "1;0", name = "gas0"})
-- Its product, back a while after it is picked up: something to do between the big steps.
W.item("gas", 7, 2, {owner = derrick})
W.workers(2, 12, 7, 2)
-- The burger bar's meals pay for the trees, and its two slots take workers the boat does not need.
local bar = W.build("burger", 20, 2, {tag = "1;1"})
W.item("food", 22, 1, {owner = bar})
-- The boat moors beside the seaport and sails out between its waypoints.
-- Planks washed up on the beach: with the trees' wood they pay for the seaport even after the
-- derrick's upgrade, which would otherwise take the wood the seaport needs.
W.item("wood", 14, 14, {name = "planks"})
W.item("wood", 19, 13, {name = "planks"})
W.item("wood", 16, 11, {name = "planks"})
W.boat{{24, 11}, {27, 13}, {27, 6}, {28, 3}}
W.boatItem("wood", 28, 13, {name = "wood0"})
W.boatItem("fish", 27, 5, {name = "fish0"})
W.person(29, 11, {kind = "boat"})
W.person(29, 3, {kind = "boat"})
-- The hollow: two workers and three villagers behind a tree; another tree by the derrick, and one
-- up the coast.
W.barrier("tree00", 6, 13)
W.barrier("tree00", 8, 6)
W.barrier("tree00", 17, 15)
W.workers(2, 4, 15, 2)
W.people(3, 4, 17, 3)
