-- Level 033: a sailor in the waves and a broken seaport with no wood: a small sawmill pays for
-- it, for the broken house and for the road bridge over the brook two villagers wait behind; the
-- house's rent is the only money beside two coins, and it breaks the big stone in front of the
-- two in the next pen. The sawmill's upgrade with its first planks pays back; the house's
-- upgrade before the bridge keeps the brook's villagers waiting past the rest.
local W = require "world"

W.level("033", [[
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
.#######................~~~~~~~~
.#....~#................~~~~~~~~
.#....~#.#######........~~~~~~~~
.#....~#.#.....#........~~~~~~~~
.#....,,.#.....#........~~~~~~~~
.#######.###.###........~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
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
W.build("seaport", 20, 8)
W.boat{{24, 9}, {27, 11}, {28, 13}}
W.person(28, 13, {kind = "boat", name = "man0"})
local bar = W.build("burger", 9, 3, {tag = "1;1"})
W.item("food", 11, 2, {owner = bar})
local mill = W.build("sawmill", 15, 7, {tag = "1;0"})
W.item("wood", 18, 7, {owner = mill})
W.item("gas", 7, 2, {owner = W.build("derrick", 3, 2, {tag = "1;0"})})
W.workers(3, 12, 7, 3)
-- The broken house: its rent is the money the big stone needs.
W.item("money", 23, 3, {owner = W.build("house", 20, 3, {tag = "1"})})
W.item("money", 10, 9)
W.item("money", 17, 12)
W.barrier("bridge_auto00", 6, 14, {key = "br"})
-- Its workers stand on the near bank.
W.node("br", 8, 14)
W.people(2, 3, 15, 2)
-- Two more in the next pen, behind a big stone that the house's rent pays for.
W.barrier("stone_big00", 12, 13)
W.people(2, 11, 14, 2)
