-- Level 017: an epidemic: cure the sick by the hospital and lead the others out of two hollows;
-- the broken house's mend, its coins, the bar's food and the trees keep the crew busy between the
-- cures.
local W = require "world"

W.level("017", [[
............~~~~~~~.............
............~~~~~~~.............
.#########..~~~~~~~..##########.
.#.......#..~~~~~~~..#........#.
.#.......#..~~~~~~~..#........#.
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
................................
................................
................................
................................
................................
]])

W.base(13, 2)
W.build("hospital", 20, 3, {tag = "0;0"})
W.unit("medic", 21, 4)
W.unit("medic", 21, 4)
-- The west house is broken: the trees' wood mends it, and then its coins come round with the
-- bar's food, to fetch between the cures; the east house pays its rent alone.
W.item("money", 6, 4, {owner = W.build("house", 3, 3, {tag = "2"})})
W.build("house", 7, 3, {tag = "2;0"})
W.item("food", 27, 8, {owner = W.build("burger", 25, 8, {tag = "1;0"})})
for _, p in ipairs{{16, 8}, {18, 11}, {8, 12}, {23, 12}, {5, 8}} do W.barrier("tree00", p[1], p[2], {name = "grove"}) end
W.workers(3, 12, 8, 3)
W.person(11, 11, {kind = "medic"})
W.person(15, 12, {kind = "medic"})
W.person(19, 10, {kind = "medic"})
W.person(17, 5, {kind = "medic"})
W.barrier("tree00", 9, 16, {name = "westgate"})
W.people(5, 3, 16, 3)
W.barrier("stone_big00", 21, 16)
W.people(6, 23, 16, 3)
