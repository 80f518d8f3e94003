-- Questions, errors and notes; the application sets the icon, the text and the buttons.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 252, 244, 520, 280)
  -- The application gives no title; icon and image show the same picture in one place.
  ui.label(win, "title", "", 272, 456, 480, 48, ui.fonts.text, align.Center + align.Middle, "amber")
  ui.image(win, "icon", "icon_question", 280, 350, 80, 80)
  ui.image(win, "image", "icon_question", 280, 350, 80, 80)
  ui.text(win, "text", "", 376, 340, 370, 104, ui.fonts.text, align.Center + align.Middle)
  ui.button(win, "ok", "[button_ok]", 312, 270, 180)
  ui.button(win, "cancel", "[button_cancel]", 532, 270, 180)
end
