-- The main menu's scene behind the window "menu" (whose panel stands in the middle): sea and
-- sky, a crew at work on the left island, a helicopter and small animals on the right one,
-- a tornado on the horizon, the sun's light, a ship and a bottle on the waves.
level("menu")

add{type = OBJ_DECOR, init = "simple=menu_back", layer = 0, x = 512, y = 384}
add{type = OBJ_DECOR, init = "offset=menu_clouds;-0.005;0", layer = 1, x = 512, y = 600}
add{type = OBJ_DECOR, init = "fade=menu_light;0.2", layer = 1, x = 860, y = 648}
add{type = OBJ_DECOR, init = "anim=menu_tornado", layer = 1, x = 700, y = 470}
add{type = OBJ_DECOR, init = "simple=menu_island_left", layer = 2, x = 190, y = 230}
add{type = OBJ_DECOR, init = "simple=menu_island_right", layer = 2, x = 840, y = 230}

-- Palms and broadleaves with their feet on the islands' grass and sand.
for i, p in ipairs{{40, 240}, {120, 262}, {250, 268}, {345, 205}, {725, 215}, {800, 262}, {930, 262}, {1000, 240}} do
  add{type = OBJ_DECOR, init = string.format("tree=menu_tree%d;-0.1;0.1;0.2", i - 1), layer = 3, x = p[1], y = p[2]}
end

-- The crew's corner: logs, a plan, a clock, coffee and a foreman waving his hammer.
add{type = OBJ_DECOR, init = "simple=menu_wood", layer = 4, x = 95, y = 195}
add{type = OBJ_DECOR, init = "simple=menu_paper", layer = 4, x = 70, y = 245}
add{type = OBJ_DECOR, init = "simple=menu_clock", layer = 4, x = 290, y = 185}
add{type = OBJ_DECOR, init = "vx5_coffee=menu_coffee", layer = 4, x = 150, y = 245}
add{type = OBJ_DECOR, init = "simple=menu_people", layer = 4, x = 215, y = 235}
add{type = OBJ_DECOR, init = "wave=menu_leg;0;0;0;0;1.2;0.035", layer = 4, x = 300, y = 246}
add{type = OBJ_DECOR, init = "simple=menu_head", layer = 5, x = 300, y = 278}
add{type = OBJ_DECOR, init = "wave=menu_arm;0;0;0;0;1.2;0.035", layer = 5, x = 312, y = 266}

-- The right island: the helicopter with its rotor on the mast, a frog, a crab, coins and eyes in
-- a bush.
add{type = OBJ_DECOR, init = "simple=menu_helicopter", layer = 4, x = 860, y = 250}
add{type = OBJ_DECOR, init = "anim=menu_screw", layer = 5, x = 846, y = 274}
add{type = OBJ_DECOR, init = "anim=menu_frog", layer = 4, x = 745, y = 200}
add{type = OBJ_DECOR, init = "anim=menu_crawler", layer = 4, x = 960, y = 165}
add{type = OBJ_DECOR, init = "anim=menu_money", layer = 4, x = 920, y = 205}
add{type = OBJ_DECOR, init = "anim=menu_eye", layer = 4, x = 1000, y = 255}

add{type = OBJ_DECOR, init = "wave=menu_ship;0.9;2;0.6;2;0.8;0.035", layer = 6, x = 560, y = 70}
add{type = OBJ_DECOR, init = "wave=menu_bottle;0.9;2;0.6;2;0.8;0.035", layer = 6, x = 300, y = 60}
