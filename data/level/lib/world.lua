-- Helpers of the played levels' sources. Places are cells: column 0..31 from the left, row
-- 0..23 from the bottom; an object is given by the lower left cell of its footprint and
-- stands centred on it. Buildings, stations and the base get one node on the cell below their
-- footprint (work point, exit, landing, the base's spot). Every helper returns the key of
-- what it made, for the nodes and items that belong to it.
local W = {}

local count = 0
local function newKey(prefix)
  count = count + 1
  return prefix .. count
end

-- The world position of a footprint w x h whose lower left cell is (col, row).
local function centre(col, row, w, h)
  return (col + w / 2) * 32, (row + h / 2) * 32
end

local function place(t, col, row, w, h, extra)
  t.x, t.y = centre(col, row, w or 1, h or 1)
  for k, v in pairs(extra or {}) do t[k] = v end
  add(t)
  return t.key
end

-- The level's name, ground (24 lines of 32 cells, the top row first) and its background.
function W.level(name, ground)
  level(name)
  local rows = {}
  for line in ground:gmatch("[^\n]+") do
    local row = line:gsub("%s", "")
    if #row > 0 then rows[#rows + 1] = row end
  end
  grid(rows)
  add{type = OBJ_BACK, layer = 0}
end

function W.node(owner, col, row)
  return place({type = OBJ_NODE, layer = 7, owner = owner}, col, row)
end

-- A building or station; o.tag "max;start" ("" or nil: broken), o.name, o.key. The node goes
-- on the cell below the middle of the footprint, or o.node = {col, row}.
function W.build(kind, col, row, o)
  o = o or {}
  local w, h, objectType = footprint(kind)
  local key = o.key or newKey(kind)
  place({type = objectType, init = kind, layer = 5, key = key, name = o.name, tag = o.tag or ""}, col, row, w, h)
  local node = o.node or {col + math.floor(w / 2), row - 1}
  W.node(key, node[1], node[2])
  return key
end

-- The home base, with its spot below the middle.
function W.base(col, row)
  local key = newKey("base")
  local w, h = footprint("base")
  place({type = OBJ_BASE, init = "base", layer = 5, key = key}, col, row, w, h)
  W.node(key, col + math.floor(w / 2), row - 1)
  return key
end

-- A barrier: "stone00", "stone_big00", "tree00", "bridge_wood00" (across), "bridge_wood01"
-- (along), the "bridge_auto" pair, "stone_dynamite", "fire", "green_fog".
function W.barrier(kind, col, row, o)
  o = o or {}
  local w, h = footprint(kind)
  return place({type = OBJ_BARRIER, init = kind, layer = 5, name = o.name, tag = o.tag, key = o.key, data = o.data},
               col, row, w, h)
end

-- A line of the same barrier from (col, row) by steps of (dc, dr).
function W.barriers(kind, col, row, n, dc, dr, o)
  for i = 0, n - 1 do W.barrier(kind, col + i * dc, row + i * dr, o) end
end

function W.worker(col, row, o)
  return place({type = OBJ_WORKER, layer = 6, name = (o or {}).name}, col, row)
end

-- A person: o.kind "helicopter" or "boat" (waiting to be fetched), "medic" (ill), else plain.
function W.person(col, row, o)
  o = o or {}
  return place({type = OBJ_PERSON, init = o.kind or "", layer = 6, name = o.name}, col, row)
end

-- n plain persons (or of kind) filling the rectangle w x h row by row.
function W.people(n, col, row, w, kind)
  for i = 0, n - 1 do W.person(col + i % w, row + math.floor(i / w), {kind = kind}) end
end

function W.workers(n, col, row, w)
  for i = 0, n - 1 do W.worker(col + i % w, row + math.floor(i / w)) end
end

-- An item: "food", "wood", "money", "gas", "dynamite" or a "bonus_fast_*"; o.owner links a
-- product item to its building.
function W.item(kind, col, row, o)
  o = o or {}
  return place({type = OBJ_ITEM, init = kind, layer = 5, name = o.name, owner = o.owner}, col, row)
end

-- A service unit inside its station (placed on the station's middle cell) or resting outside.
local units = {cop = OBJ_COP, firefighter = OBJ_FIREFIGHTER, medic = OBJ_MEDIC}
function W.unit(kind, col, row, o)
  o = o or {}
  return place({type = units[kind], init = kind == "medic" and "" or kind, layer = 6, name = o.name}, col, row)
end

function W.animal(kind, col, row, coloured)
  return place({type = OBJ_ANIMAL_EX, init = kind, layer = 6, data = coloured and 1 or 0}, col, row)
end

function W.animals(kind, n, col, row, w, coloured)
  for i = 0, n - 1 do W.animal(kind, col + (i % w) * 2, row + math.floor(i / w) * 2, coloured) end
end

-- A marauder: kind "barrier" blocks its cell, "invader" sits in the building it is placed in.
function W.marauder(kind, col, row, o)
  return place({type = OBJ_MARAUDER, init = kind, layer = 6, name = (o or {}).name}, col, row)
end

-- A marauder base sending one invader every `interval` seconds (0: never), optionally only
-- at the buildings of one name.
function W.marauderBase(col, row, interval, filter)
  return place({type = OBJ_MARAUDER_BASE, layer = 5, data = interval, name = filter}, col, row)
end

function W.tap(col, row, name)
  return place({type = OBJ_TAP, init = "tap", layer = 6, name = name}, col, row)
end

-- The helicopter: where it stands does not matter, it enters from outside.
function W.helicopter()
  return place({type = OBJ_HELICOPTER, init = "helicopter", layer = 8}, 15, 22)
end

-- The boat and its waypoints on the water, the first one the mooring.
function W.boat(points)
  local key = newKey("boat")
  place({type = OBJ_BOAT, init = "boat", layer = 4, key = key}, points[1][1], points[1][2])
  for _, p in ipairs(points) do W.node(key, p[1], p[2]) end
  return key
end

function W.boatItem(kind, col, row, o)
  return place({type = OBJ_BOAT_ITEM, init = kind, layer = 4, name = (o or {}).name}, col, row)
end

-- The train's track: the line through (x, y) in world units that the train runs along, from
-- the upper left down to the lower right by (0.919146, -0.393918).
local track
function W.train(x, y)
  track = {x = x, y = y}
  add{type = OBJ_TRAIN, init = "train", layer = 5, x = x, y = y}
end

-- The row of the track's cell in a column.
function W.trackRow(col)
  local x = col * 32 + 16
  return math.floor((track.y - (x - track.x) * 0.393918 / 0.919146) / 32)
end

-- A point where people gather in the opening storm.
function W.gathering(col, row)
  return place({type = OBJ_COMICS_BASE, layer = 5}, col, row)
end

-- Scenery that nothing walks through: trees and rocks from the editor's palette.
function W.decor(sprite, col, row)
  return place({type = OBJ_DECOR, init = "simple=" .. sprite, layer = 4}, col, row)
end

-- What the level must hold, checked by the level tests against its record; the rules:
--   "watched": the intro, watched and not played (a gathering point and people, no reach checks)
--   "named", name, type[, kind]: an object of that name, type and kind that a script looks up
--   "fires", kind: objects named fire0, fire1, ... are barriers of the kind, or "building"s
--   "spreadReaches": a tree named fireN stands within the spread's reach of an intact bar or derrick
--   "jumpReaches": every building named fireN has a neighbour within the jump's reach
--   "burnable", name, ...: each is an intact bar or derrick, which the scripts light
--   "soleSource", name: the buildings of the name are every bar or every house there is
--   "cutOff", name: it is reached only once a barrier is cleared
--   "metStanding", kind: the people goal is met with these barriers left standing, and some
--     people stand behind them
--   "barrierData", kind, data: a barrier of the kind carries the data (a tutorial looks it up)
--   "upgradable", name: the building starts intact, below its top level
function W.expect(rule, ...)
  expect(rule, ...)
end

return W
