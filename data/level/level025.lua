-- Level 025: fires all over the meadow below the mountain: put out eleven, and blow the rock
-- for the trapped. The houses stand at their lowest level, so the eleven calls wait on their
-- rent and the coins that come round at each door.
-- Its tutorial only explains the rock and the dynamite, each hint read and closed with a key: a
-- player who acts on no hint still wins, as clicking the dynamite and then the rock is the way.
local W = require "world"

W.level("025", [[
################################
################################
................................
................................
................................
................................
................................
................................
.#########...........##########.
.#.......#...........#........#.
.#.......#...........#........#.
.#.......#...........#........#.
.#............................#.
.#.......#...........#........#.
.#.......#...........#........#.
.#########...........##########.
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
W.build("firestation", 20, 3, {tag = "0;0"})
W.unit("firefighter", 21, 4)
W.unit("firefighter", 21, 4)
W.item("money", 2, 6, {owner = W.build("house", 3, 3, {tag = "2;0"})})
W.item("money", 10, 3, {owner = W.build("house", 7, 3, {tag = "2;0"})})
W.item("money", 28, 3, {owner = W.build("house", 25, 3, {tag = "2;0"})})
W.workers(3, 12, 7, 3)
W.item("dynamite", 15, 13)
W.barrier("stone_dynamite", 9, 11)
W.people(4, 3, 11, 4)
W.barrier("fire", 21, 11)
W.people(3, 23, 11, 3)
for _, p in ipairs{{11, 10}, {13, 12}, {17, 11}, {19, 9}, {11, 14}, {17, 14}, {19, 13}, {5, 7}, {26, 9}, {29, 13}} do
  W.barrier("fire", p[1], p[2])
end
