-- The results of a won level, counted up one after the other, with the cup of the time rating.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 262, 164, 500, 460)
  ui.title(win, "title", "[finish_title]", 352, 596, 320)
  -- The table hugs its three rows; the cup and its rising caption stay below it.
  ui.frame(win, "table", 302, 452, 420, 116, "inset")
  ui.text(win, "vars", "", 322, 464, 240, 92, ui.fonts.text, align.Left + align.Middle)
  ui.text(win, "vals", "", 562, 464, 140, 92, ui.fonts.text, align.Right + align.Middle, "amber")
  ui.label(win, "score", "", 302, 350, 290, 48, ui.fonts.title, align.Left + align.Middle, "amber")
  ui.label(win, "gold", "", 302, 300, 290, 36, ui.fonts.text, align.Left + align.Middle)
  ui.place(createCupCtrl(win, "cup"), 600, 270, 128, 128)
  ui.button(win, "close", "[button_continue]", 402, 190, 220)
end
