-- Level 011: the railway: clear the track's three obstacles, repair the house by the line and the
-- one in the east hollow. The terminal stands at the line's end, so the trains' food comes in only
-- once the track is clear; the line house's rent pays for the stones, and wood spent on the
-- terminal or the bar's second upgrade keeps the east house waiting.
local W = require "world"

W.level("011", [[
................................
................................
................................
................................
................................
................................
................................
,,..............................
..,,,...........................
.....,,.........................
.......,,...............#######.
.........,,,............#.....#.
............,,........###.....#.
..............,,..............#.
................,,,...###.....#.
...................,,...#######.
.....................,,.........
.......................,,,......
..........................,,....
............................,,..
..............................,,
................................
................................
................................
]])

W.base(13, 2)
W.train(40, 528)
W.build("terminal", 27, 1, {tag = "2;0"})
local sawmill = W.build("sawmill", 19, 2, {tag = "1;0"})
local bar = W.build("burger", 4, 4, {tag = "2;0", name = "burger0"})
local lineHouse = W.build("house", 9, 5)
W.workers(3, 18, 6, 3)
-- A family by the base, who take the worker slots of the buildings.
W.people(2, 17, 4, 2)
W.barrier("tree00", 13, W.trackRow(13), {name = "train", data = 1})
W.barrier("stone00", 17, W.trackRow(17), {name = "train", data = 2})
W.barrier("tree00", 22, W.trackRow(22), {name = "train"})
-- The east hollow's house, behind two trees and a big stone that the first house's rent pays for.
W.barrier("stone_big00", 24, 10)
W.barriers("tree00", 22, 10, 2, 1, 0)
local eastHouse = W.build("house", 26, 9, {node = {27, 12}})
-- Each building's product, back a while after it is taken (the houses' once they are repaired):
-- the clicks between the trains.
W.item("wood", 18, 1, {owner = sawmill})
W.item("food", 3, 4, {owner = bar})
W.item("money", 12, 5, {owner = lineHouse})
W.item("money", 29, 12, {owner = eastHouse})
-- The tutorial points at the first tree and stone on the track and at the bar to upgrade.
W.expect("barrierData", "tree00", 1)
W.expect("barrierData", "stone00", 2)
W.expect("upgradable", "burger0")
