-- Questions, errors and notes; the application sets the icon, the text and the buttons.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 252, 244, 520, 280)
  ui.frame(win, "header", 272, 456, 480, 48, "header")
  ui.image(win, "icon", "icon_question", 284, 464, 32, 32)
  ui.label(win, "title", "", 326, 456, 410, 48, ui.fonts.text, align.Left + align.Middle, "amber")
  ui.image(win, "image", "icon_question", 280, 350, 80, 80)
  ui.text(win, "text", "", 376, 340, 370, 104, ui.fonts.text, align.Center + align.Middle)
  ui.button(win, "ok", "[button_ok]", 312, 270, 180)
  ui.button(win, "cancel", "[button_cancel]", 532, 270, 180)
end
