-- Level 006: a rainy coast: the boat fetches two rafts and three fishermen, a bridge leads to the
-- north bank. The first raft's wood goes to the bridge or to the derrick's upgrade, whose gas
-- brings the fishermen in sooner; the second raft pays for the other, so the upgrade bought
-- first is the faster way.
local W = require "world"

W.level("006", [[
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
~~~~~~~~,~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~,~~~~~~~~~~~~~~~~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
.#######................~~~~~~~~
.#.....#................~~~~~~~~
.#.....#................~~~~~~~~
.#......................~~~~~~~~
.#.....#................~~~~~~~~
.#.....#................~~~~~~~~
.#######................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
]])

W.base(13, 2)
W.build("seaport", 20, 8, {tag = "0;0"})
local derrick = W.build("derrick", 19, 2, {tag = "1;0"})
W.item("gas", 23, 1, {owner = derrick})
-- A burger bar whose two slots take the villagers the derrick has no slot for.
local bar = W.build("burger", 5, 1, {tag = "1;1"})
W.item("food", 8, 2, {owner = bar})
W.boat{{24, 9}, {27, 12}, {28, 13}, {27, 4}, {30, 1}}
-- Two rafts, the second far down the coast.
W.boatItem("wood", 28, 13, {name = "raft0"})
W.boatItem("wood", 30, 1, {name = "raft1"})
-- Three fishermen in the water: the derrick's gas sets the pace at the end.
W.person(29, 10, {kind = "boat"})
W.person(30, 4, {kind = "boat"})
W.person(25, 16, {kind = "boat"})
W.workers(2, 11, 7, 2)
-- The stores by the base: when the first raft's wood lands, it pays for the bridge or the
-- derrick's upgrade, not both.
W.item("food", 10, 3)
W.item("food", 11, 5)
W.item("wood", 17, 6)
W.barrier("tree00", 7, 7)
W.workers(3, 2, 6, 3)
W.people(4, 2, 8, 4)
W.barrier("bridge_wood01", 8, 14, {key = "br"})
-- Its workers stand on the south bank: the bridge has no cell of its own to walk to.
W.node("br", 8, 13)
W.person(5, 18)
