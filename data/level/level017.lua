-- Level 017: an epidemic: cure the sick by the hospital and lead the others out of two hollows;
-- the broken houses' mends, the bar's food and the trees keep the crew busy between the cures,
-- which the rent alone pays for.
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
-- Both houses are broken: the trees' wood mends them, and then their rent and slots are the
-- only money. The bar at its top level brings its food every 15 s, to fetch between the cures.
W.build("house", 3, 3, {tag = "2"})
W.build("house", 7, 3, {tag = "2"})
W.item("food", 27, 8, {owner = W.build("burger", 25, 8, {tag = "2;2"})})
for _, p in ipairs{{16, 8}, {18, 11}, {8, 12}, {23, 12}, {5, 8}} do W.barrier("tree00", p[1], p[2], {name = "grove"}) end
W.workers(3, 12, 8, 3)
-- The sick stand far apart, each a long walk for the medics.
W.person(0, 11, {kind = "medic"})
W.person(15, 14, {kind = "medic"})
W.person(31, 12, {kind = "medic"})
W.person(29, 1, {kind = "medic"})
W.barrier("tree00", 9, 16, {name = "westgate"})
W.people(5, 3, 16, 3)
W.barrier("stone_big00", 21, 16)
W.people(6, 23, 16, 3)
