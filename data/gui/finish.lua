-- The results of a won level, counted up one after the other, with the cup of the time rating.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 262, 164, 500, 460)
  ui.title(win, "title", "[finish_title]", 352, 596, 320)
  ui.frame(win, "table", 302, 360, 420, 200, "inset")
  ui.text(win, "vars", "", 322, 380, 240, 160, ui.fonts.text, align.Left + align.Middle)
  ui.text(win, "vals", "", 562, 380, 140, 160, ui.fonts.text, align.Right + align.Middle, "amber")
  ui.label(win, "score", "", 302, 300, 300, 48, ui.fonts.title, align.Left + align.Middle, "amber")
  ui.label(win, "gold", "", 302, 256, 300, 36, ui.fonts.text, align.Left + align.Middle)
  ui.place(createCupCtrl(win, "cup"), 612, 290, 128, 128)
  ui.button(win, "close", "[button_continue]", 402, 190, 220)
end
