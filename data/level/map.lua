-- The level map: four islands with one point per level on a ring around each, the road
-- through the opened points, ruins over the land of the levels not won yet, trees, ships,
-- the sea's light, clouds, smoke over the volcano and snow over the mountains.
-- The island centres match the picture drawn by tools/datagen/MapArt.cpp.
level("map")

-- The picture in four pieces of 512 x 384.
add{type = OBJ_DECOR, init = "simple=map_back0_0", layer = 0, x = 256, y = 576}
add{type = OBJ_DECOR, init = "simple=map_back0_1", layer = 0, x = 768, y = 576}
add{type = OBJ_DECOR, init = "simple=map_back2_0", layer = 0, x = 256, y = 192}
add{type = OBJ_DECOR, init = "simple=map_back2_1", layer = 0, x = 768, y = 192}

-- Light on the open sea between the islands (drawn additively).
for _, p in ipairs{{512, 400}, {512, 110}, {70, 405}, {955, 400}, {512, 690}} do
  add{type = OBJ_DECOR, init = "anim=map_caustic", layer = 1, x = p[1], y = p[2]}
end
add{type = OBJ_DECOR, init = "wave=map_ship0;0.9;2;0.6;2;0.8;0.035", layer = 2, x = 515, y = 255}
add{type = OBJ_DECOR, init = "wave=map_ship1;0.9;2;0.6;2;0.8;0.035", layer = 2, x = 505, y = 560}

-- Jungle (levels 0-9), desert (10-19), winter (20-29) and the volcano (30 to the last). Each ring
-- starts at its first angle and turns by its sweep (degrees, counter-clockwise when positive):
-- the first level at the top of the jungle, the tenth on its right, beside the desert.
local islands = {
  {x = 250, y = 250, first = 90, sweep = 270, count = 10, trees = {0, 1, 2, 9, 10, 16, 17}},
  {x = 770, y = 240, first = 200, sweep = 280, count = 10, trees = {3, 6, 11, 14, 19, 22, 27}},
  {x = 770, y = 560, first = 270, sweep = 280, count = 10, trees = {4, 5, 12, 13, 20, 21, 28}},
  {x = 250, y = 560, first = 0, sweep = 300, count = level_count() - 30, trees = {7, 15, 23, 31, 30, 6, 14}},
}
local points = {}
for _, island in ipairs(islands) do
  for j = 0, island.count - 1 do
    local a = math.rad(island.first + island.sweep * j / (island.count - 1))
    points[#points + 1] = {island.x + 140 * math.cos(a), island.y + 85 * math.sin(a)}
  end
  for k, tree in ipairs(island.trees) do
    local a = math.rad(k * 360 / #island.trees + 20)
    add{type = OBJ_DECOR, init = string.format("tree=map_tree%02d;-0.1;0.1;0.2", tree), layer = 4,
        x = island.x + 60 * math.cos(a), y = island.y + 30 * math.sin(a) - 10}
  end
end

-- Ruins: mark 2k+1 covers the points of levels 2k+2 and 2k+3 until level 2k+1 is won.
for k = 0, math.floor((level_count() - 3) / 2) do
  local a, b = points[2 * k + 3], points[2 * k + 4] or points[2 * k + 3]
  add{type = OBJ_MAP_DESTR, init = string.format("map_destr%02d", k), name = tostring(2 * k + 1),
      layer = 3, x = (a[1] + b[1]) / 2, y = (a[2] + b[2]) / 2}
end

add{type = OBJ_MAP_PATH, layer = 7, x = 512, y = 384}
add{type = OBJ_DECOR, init = "offset=map_clouds;-0.005;0", layer = 8, x = 512, y = 384}

for i, p in ipairs(points) do
  add{type = OBJ_MAP_POINT, name = tostring(i - 1), layer = 9, x = math.floor(p[1]), y = math.floor(p[2])}
end

-- Smoke above the volcano, snow over the mountains and a passing cloud.
add{type = OBJ_PARTICLES_DECOR, init = "smoke", layer = 5, x = 250, y = 608}
add{type = OBJ_PARTICLES_DECOR, init = "snow", layer = 5, x = 770, y = 600}
-- Level 005 is a winter level on the jungle island: snow over its hill.
add{type = OBJ_PARTICLES_DECOR, init = "snow", layer = 5, x = math.floor(points[6][1]),
    y = math.floor(points[6][2]) + 40}
add{type = OBJ_FLY_DECOR, init = "map_cloud0", layer = 8, x = 512, y = 700}
