-- Level 015: thieves sit in two houses and one blocks the way to the villagers: call the police.
-- The free house starts broken and the money bonus lies with the villagers, so the rent waits for
-- the three trees' wood and the money comes in over most of the clock.
-- Its tutorial only explains (the raider, the money bonus), each hint read and closed with a key:
-- a player who acts on no hint still wins, as any click on the raider calls the police.
local W = require "world"

W.level("015", [[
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
....................###########.
....................#.........#.
....................#.........#.
..............................#.
....................#.........#.
....................#.........#.
....................###########.
................................
................................
................................
................................
................................
................................
]])

W.base(13, 2)
W.build("police", 8, 3, {tag = "0;0"})
W.unit("cop", 9, 4)
W.unit("cop", 9, 4)
local free = W.build("house", 3, 8, {tag = "2"})
local raided = W.build("house", 3, 14, {tag = "2;0"})
W.marauder("invader", 4, 15)
local raided2 = W.build("house", 8, 10, {tag = "2;0"})
W.marauder("invader", 9, 11)
-- Each house's takings, back a while after they are picked up (the free house's far off in the
-- north-west): the money comes by clicks too, not by the rent alone.
W.item("money", 1, 19, {owner = free})
W.item("money", 2, 17, {owner = raided})
W.item("money", 11, 13, {owner = raided2})
-- The bar's food pays for the trees and the sawmill's wood raises the free house once it stands;
-- their products are there to fetch while the rent comes in, the bar's every 15 s.
local bar = W.build("burger", 22, 2, {tag = "2;2"})
W.item("food", 24, 2, {owner = bar})
local sawmill = W.build("sawmill", 26, 2, {tag = "0;0"})
W.item("wood", 29, 2, {owner = sawmill})
W.workers(3, 14, 8, 3)
-- The trees' wood is the broken house's mend.
for _, p in ipairs{{5, 17}, {17, 15}, {6, 20}} do W.barrier("tree00", p[1], p[2], {name = "grove"}) end
W.item("bonus_fast_money", 28, 11, {name = "bonus0"})
W.marauder("barrier", 20, 9, {name = "marauder0"})
W.people(5, 27, 7, 3)
-- Where the thieves run to once the cops drive them out; it sends none of its own.
W.marauderBase(1, 22, 0)
