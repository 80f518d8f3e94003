-- Level 015: thieves sit in two houses and one blocks the way to the villagers: call the police.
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
local free = W.build("house", 3, 8, {tag = "2;0"})
local raided = W.build("house", 3, 14, {tag = "2;0"})
W.marauder("invader", 4, 15)
local raided2 = W.build("house", 8, 10, {tag = "2;0"})
W.marauder("invader", 9, 11)
-- Each house's takings, back a while after they are picked up: the money comes by clicks too,
-- not by the rent alone.
W.item("money", 2, 11, {owner = free})
W.item("money", 2, 17, {owner = raided})
W.item("money", 11, 13, {owner = raided2})
-- The bar and the sawmill by the shore earn nothing the police need, but their products are
-- there to fetch while the rent comes in.
local bar = W.build("burger", 22, 2, {tag = "0;0"})
W.item("food", 24, 2, {owner = bar})
local sawmill = W.build("sawmill", 26, 2, {tag = "0;0"})
W.item("wood", 29, 2, {owner = sawmill})
W.workers(3, 14, 8, 3)
W.item("bonus_fast_money", 16, 13, {name = "bonus0"})
W.marauder("barrier", 20, 9, {name = "marauder0"})
W.people(5, 23, 8, 3)
-- Where the thieves run to once the cops drive them out; it sends none of its own.
W.marauderBase(1, 22, 0)
