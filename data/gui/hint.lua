-- Never shown itself: the level's hint popups take their look from these two controls.
function FillWindow(win)
  ui.window(win, false)
  ui.frame(win, "frame", 0, 0, 240, 64, "tooltip")
  ui.label(win, "text", "", 12, 8, 216, 48, ui.fonts.small, align.Center + align.Middle)
end
