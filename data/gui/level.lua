-- The level's head-up display: stock, time, production period, goals, bonuses and the menu button.
local glyphs = {food = "½", wood = "¼", money = "¾", mana = "‰"}

function FillWindow(win)
  ui.window(win, false)
  ui.frame(win, "bar", 0, 712, 1024, 56, "header")
  local x = 16
  for _, name in ipairs({"food", "wood", "money", "mana"}) do
    ui.label(win, name .. "_icon", glyphs[name], x, 716, 28, 48, ui.fonts.title, align.Center + align.Middle)
    -- Six digits fit before the next icon in the text font; the title font holds only four.
    ui.label(win, name, "0", x + 32, 716, 84, 48, ui.fonts.text, align.Left + align.Middle)
    x = x + 116
  end
  ui.image(win, "spin", "goldwatch", 484, 724, 32, 32)
  ui.frame(win, "timeback", 514, 724, 306, 32, "barback", 0.8)
  local barX, barW = 549, 265
  ui.progress(win, "time", barX, 730, barW, 20, "timebar")
  -- The medals on pins where their time ends: gold where the bar turns silver, silver at its end;
  -- bronze, which has no end, past it.
  local goldEnds = barX + barW * GuiAtlas.timebarGoldFrom
  ignoreCtrl(ui.image(win, "goldmark", "goldmark", goldEnds - 12, 726, 24, 40), true)
  ignoreCtrl(ui.image(win, "silvermark", "silvermark", barX - 12, 726, 24, 40), true)
  ignoreCtrl(ui.image(win, "bronzemark", "bronzemark", 516, 728, 24, 24), true)
  ui.image(win, "minuteback", "pieback", 832, 716, 48, 48)
  -- The dim goods that the production pie fills bright: the buildings pay when it is whole.
  ignoreCtrl(ui.image(win, "minutedim", "piedim", 838, 722, 36, 36), true)
  ui.progress(win, "minute", 838, 722, 36, 36, "pie")
  ui.button(win, "menu", "[level_menu]", 894, 718, 120, 44)

  for i = 0, 2 do
    local y = 640 - i * 72
    ui.frame(win, "frame_task" .. i, 848, y, 168, 64, "tooltip")
    ignoreCtrl(ui.image(win, "image_task" .. i, "task_people", 856, y + 8, 48, 48), true)
    ignoreCtrl(ui.label(win, "label_task" .. i .. "0", "", 910, y + 32, 100, 26, ui.fonts.text, align.Left + align.Middle, "amber"), true)
    ignoreCtrl(ui.label(win, "label_task" .. i .. "1", "", 910, y + 6, 100, 26, ui.fonts.small, align.Left + align.Middle), true)
  end

  for i = 0, 2 do
    ui.place(createBonusCtrl(win, "bonus" .. i), 16 + i * 72, 16, 64, 64)
  end
end
