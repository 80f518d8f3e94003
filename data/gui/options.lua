-- Sound and music volumes, full screen and hints; back returns to the menu it came from.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 292, 164, 440, 440)
  ui.title(win, "title", "[options_title]", 362, 576, 300)
  ui.label(win, "lbSound", "[options_sound]", 332, 500, 360, 32)
  ui.slider(win, "slSound", 332, 464, 360, 28, 0, 1)
  ui.label(win, "lbMusic", "[options_music]", 332, 416, 360, 32)
  ui.slider(win, "slMusic", 332, 380, 360, 28, 0, 1)
  ui.check(win, "cbWindowed", "[options_fullscreen]", 332, 316, 360, 32)
  ui.check(win, "cbHints", "[options_hints]", 332, 268, 360, 32)
  ui.button(win, "btBack", "[button_back]", 402, 190, 220)
end
