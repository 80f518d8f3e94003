-- A lost level: why, and the two ways on.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 282, 224, 460, 320)
  ui.title(win, "title", "[game_over_title]", 362, 516, 300)
  ui.text(win, "text", "", 312, 340, 400, 150, ui.fonts.text, align.Center + align.Middle)
  ui.button(win, "restart", "[game_over_restart]", 312, 260, 190)
  ui.button(win, "map", "[game_over_map]", 522, 260, 190)
end
