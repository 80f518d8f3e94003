-- Level 009: rain over a delta: five people behind two stones in the west hollow, four on the
-- banks of the river's arms, each a bridge further on, and one on an island that only the
-- helicopter reaches. Wood and food set the pace: the sawmill and the bar start at their lowest
-- and leave no products lying about, so every bridge waits for their income; the sawmill's
-- upgrade pays for itself if it is bought before the first bridge, which it delays.
local W = require "world"

W.level("009", [[
................................
..................~~~~~~~~~~~~~~
.#########........~~~~~~~~~~~~~~
.#....#..#........~~~~~~~~~~~~~~
.#....#..#........~~~~~..~~~~~~~
.#....#..#........~~~~~..~~~~~~~
.#................~~~~~~~~~~~~~~
.#....#..#........~~~~~~~~~~~~~~
.#....#..#........~~~~~~~~~~~~~~
.#########........~~~~~~~~~~~~~~
..................~..~~..~~..~~.
..................~..,,..,,..,,.
..................~~,~~~~~~~~~~~
..................~~,~~~~~~~~~~~
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
]])

W.base(13, 2)
W.build("heliport", 8, 3, {tag = "0;0"})
W.helicopter()
local derrick = W.build("derrick", 2, 2, {tag = "0;0"})
local house = W.build("house", 20, 3, {tag = "0;0"})
W.build("burger", 26, 3, {tag = "1;0"})
W.build("sawmill", 24, 7, {tag = "1;0"})
-- Each building's product, back a while after it is taken.
W.item("gas", 6, 2, {owner = derrick})
W.item("money", 23, 3, {owner = house})
W.workers(3, 12, 7, 3)
-- The west hollow, a wall inside a wall.
W.barrier("stone00", 9, 17)
W.barrier("stone00", 6, 17)
W.people(5, 2, 16, 4)
-- The delta: over the river to the first bank, then over each arm to the next.
W.barrier("bridge_wood01", 20, 10, {key = "river"})
W.node("river", 20, 9)
for i, col in ipairs({21, 25, 29}) do
  local key = "arm" .. i
  W.barrier("bridge_wood00", col, 12, {key = key})
  W.node(key, col - 1, 12)
end
W.person(19, 13)
W.person(24, 13)
W.person(28, 13)
W.person(31, 13)
-- The island.
W.person(23, 18, {kind = "helicopter"})
