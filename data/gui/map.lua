-- Buttons over the level map; the map points below take the clicks.
function FillWindow(win)
  ui.window(win, false)
  ui.button(win, "back", "[button_back]", 24, 20, 200)
  ui.button(win, "play", "[map_play]", 800, 20, 200)
end
