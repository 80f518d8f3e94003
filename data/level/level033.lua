-- Level 033: a sailor in the waves and a broken seaport with no wood: a small sawmill pays for
-- it and for the bridge over the brook the villagers wait behind. The bridge, the seaport and the
-- sawmill's upgrade each cost the same wood: the sawmill first pays back, but keeps them waiting.
local W = require "world"

W.level("033", [[
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
........................~~~~~~~~
.#######................~~~~~~~~
.#....~#................~~~~~~~~
.#....~#................~~~~~~~~
.#....~#................~~~~~~~~
.#....,,................~~~~~~~~
.#######................~~~~~~~~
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
W.item("money", 10, 9)
W.item("money", 17, 12)
W.barrier("bridge_wood00", 6, 14, {key = "br"})
-- Its workers stand on the near bank.
W.node("br", 8, 14)
W.people(4, 3, 15, 2)
