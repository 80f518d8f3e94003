-- Level 003: repair the seaport with the planks; the boat brings wood and fish from the sea and
-- a sailor from the waves, each for a tank of gas. The stock's gas pays for the fish and the
-- driftwood, the fish's food for the bridge to the hollow, the driftwood for the bridge and the
-- broken derrick's repair, and the derricks' pumping sets the pace of the boat.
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
..####,####.............~~~~~~~~
.....~,~................~~~~~~~~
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
-- The working derrick, and a broken one above it that the driftwood's wood repairs: two
-- pump the sailors' gas twice as fast. Their products, back a while after they are picked up:
-- something to do between the big steps.
local derrick = W.build("derrick", 3, 2, {tag = "0;0"})
W.item("gas", 7, 2, {owner = derrick})
local broken = W.build("derrick", 2, 7, {tag = "0", name = "gas0"})
W.item("gas", 7, 8, {owner = broken})
W.workers(2, 12, 7, 2)
-- Planks washed up on the beach: with the stock's wood the seaport's repair. The land's wood is
-- short of the derrick's, so that it cannot take the seaport's. Nothing on land gives food: the
-- fish the boat brings in pays for the bridge and the tree.
W.item("wood", 14, 14, {name = "planks"})
W.item("wood", 19, 13, {name = "planks"})
-- The boat moors beside the seaport and sails out between its waypoints.
W.boat{{24, 11}, {27, 13}, {27, 6}, {28, 3}}
-- One load of driftwood pays for the derrick's repair or for the bridge, not both: the derrick
-- mended with the first load pumps the gas for the rest twice as fast, the bridge built with it
-- leaves the derrick waiting some 65 s, for the second load and the second basket of fish that
-- a crew which fetches all it sees fetches first.
W.boatItem("fish", 27, 5, {name = "fish0"})
W.boatItem("wood", 28, 13, {name = "wood0"})
W.boatItem("fish", 30, 9)
W.boatItem("wood", 30, 5)
W.person(29, 11, {kind = "boat"})
-- The hollow: two workers and four villagers over the creek at its gate; a tree by the working
-- derrick.
W.barrier("bridge_wood01", 6, 12, {key = "br"})
-- Its workers stand on the near bank below it.
W.node("br", 6, 11)
W.barrier("tree00", 8, 6)
W.workers(2, 4, 15, 2)
W.people(4, 4, 17, 2)
