-- Level 013: a big rescue by land, air and sea, with food to spare and gas to earn. The broken
-- heliport, the sawmill's two upgrades and the bridges over the creek and its two arms all take
-- the sawmill's wood: the heliport and the upgrades first get the helicopter flying and the wood
-- coming faster, the bridges first bring the six on the banks home but leave five islanders
-- waiting for the last flights.
local W = require "world"

W.level("013", [[
~~~~~~~~~~~~~...........~~~~~~~~
~~~~~~~~~~~~~...........~~~~~~~~
~~~~~~~~~~~~~...........~~~~~~~~
.~~~~~~~~~~~~...........~~~~~~~~
~~~~~~.~~~~~~...........~~~~~~~~
~~.~~~~~~~~~~...........~~~~~~~~
~~~~.~~~~~~~~...........~~~~~~~~
~~~~~~.~~~~~~...........~~~~~~~~
......~~..~~.#..........~~~~~~~~
......~~..~~.#.########.~~~~~~~~
......~~..~~.#.#......#.~~~~~~~~
......~~..~~.#.#......#.~~~~~~~~
......,,..,,.#.#......#.~~~~~~~~
......~~..~~.#.#......#.~~~~~~~~
~~~~,~~~~~~~~#.###.####.~~~~~~~~
~~~~,~~~~~~~~#..........~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
]])

W.base(13, 2)
W.build("heliport", 8, 3, {tag = "0"})
W.helicopter()
W.build("seaport", 20, 5, {tag = "0;0"})
W.boat{{24, 6}, {27, 12}, {28, 19}, {27, 3}}
-- Both derricks start at their lowest: seven trips want 700 gas, and their upgrades want wood too.
local southDerrick = W.build("derrick", 2, 2, {tag = "2;0"})
local northDerrick = W.build("derrick", 2, 12, {tag = "2;0"})
W.build("sawmill", 20, 1, {tag = "2;0"})
-- The derricks' tanks, back a while after they are taken: something to fetch between the
-- flights.
W.item("gas", 6, 2, {owner = southDerrick})
W.item("gas", 1, 13, {owner = northDerrick})
W.workers(3, 12, 7, 3)
-- By land: a tree into the hollow, a bridge over the creek to the north-west shore.
W.barrier("tree00", 18, 9)
W.people(5, 16, 10, 4)
-- The bonuses wait behind the barriers, so that the vehicles go fast only once the land is open.
W.item("bonus_fast_helicopter", 21, 13)
W.barrier("bridge_wood01", 4, 8, {key = "br"})
W.node("br", 4, 7)
W.people(2, 3, 10, 2)
W.item("bonus_fast_boat", 1, 10)
W.barrier("bridge_wood00", 6, 11, {key = "arm1"})
W.node("arm1", 5, 11)
W.people(2, 8, 12, 2)
W.barrier("bridge_wood00", 10, 11, {key = "arm2"})
W.node("arm2", 9, 11)
W.people(2, 12, 11, 1)
-- By air: five islands in the lake, each a flight of its own.
W.person(2, 18, {kind = "helicopter"})
W.person(6, 19, {kind = "helicopter"})
W.person(6, 16, {kind = "helicopter"})
W.person(4, 17, {kind = "helicopter"})
W.person(0, 20, {kind = "helicopter"})
-- By sea.
W.person(27, 13, {kind = "boat"})
-- Clear of the talk's faces, so that all eighteen show while the talk counts them.
W.person(26, 9, {kind = "boat"})
