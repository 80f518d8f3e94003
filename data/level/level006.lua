-- Level 006: a rainy coast: the boat fetches wood and fish, a bridge leads to the north bank; the
-- first raft's wood goes to the bridge or to the derrick's upgrade, and the second raft pays
-- for the other.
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
W.build("derrick", 19, 2, {tag = "1;0"})
W.boat{{24, 9}, {27, 12}, {28, 13}, {27, 4}, {30, 1}}
W.boatItem("wood", 28, 13)
-- A second raft far up the coast: wood for the derrick's upgrade and the bridge both.
W.boatItem("wood", 30, 1)
W.boatItem("fish", 27, 4)
W.workers(2, 11, 7, 2)
W.item("gas", 9, 1)
W.barrier("tree00", 7, 7)
W.workers(3, 2, 6, 3)
W.people(4, 2, 8, 4)
W.barrier("bridge_wood01", 8, 14, {key = "br"})
-- Its workers stand on the south bank: the bridge has no cell of its own to walk to.
W.node("br", 8, 13)
W.people(4, 5, 18, 4)
