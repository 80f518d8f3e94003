-- Helpers shared by every window layout; the build puts this file and the atlas table GuiAtlas in
-- front of each layout. Rectangles are {x, y, w, h} in the 1024 x 768 GUI space, y up.
ui = {}

ui.texture = "gui_system"
ui.fonts = {small = "a_fontsystem9", mono = "a_fontsystem14", text = "tmpCalibriBold20", title = "tmpCalibriBold25"}
ui.colors = {
  cream = {0.965, 0.933, 0.847},
  amber = {0.949, 0.702, 0.239},
  teal = {0.302, 0.714, 0.769},
  grey = {0.84, 0.86, 0.89},  -- light enough to read on the dark sea and panels
  green = {0.365, 0.694, 0.306},
}

-- Texture rectangle of an atlas cell (texture v grows upwards) and its 9-slice border.
local function cellUV(cell)
  local s = GuiAtlas.size
  return {x = cell[1] / s, y = 1 - (cell[2] + cell[4]) / s, w = cell[3] / s, h = cell[4] / s}
end

local function cellBorder(cell)
  return {x = cell[5] / GuiAtlas.size, y = cell[5] / GuiAtlas.size}
end

local function rect(x, y, w, h)
  return {x = x, y = y, w = w, h = h}
end

local function color(ctrl, c, parts)
  c = ui.colors[c or "cream"] or c
  setCtrlColor(ctrl, c[1], c[2], c[3], parts or 0)
end

-- A window's own properties: every window takes input; modal ones keep keys from what lies below.
function ui.window(win, modal)
  setWndActive(win, true)
  setWndModal(win, modal and true or false)
end

-- A 9-slice frame from an atlas cell ("panel", "inset", "tooltip", "barback", "header", ...).
function ui.frame(win, name, x, y, w, h, cellName, scale)
  local cell = GuiAtlas[cellName or "panel"]
  local b = cell[5] * (scale or 1)
  local c = createFrameCtrl(win, name)
  setCtrlTexture(c, ui.texture, 0)
  setCtrlUVFrame(c, cellUV(cell), cellBorder(cell), 0)
  setCtrlFrame(c, rect(x, y, w, h), {x = b, y = b}, 0)
  return c
end

-- A plain picture: a whole texture, or a cell of the atlas when the name is an atlas cell.
function ui.image(win, name, texture, x, y, w, h)
  local c = createImageCtrl(win, name)
  local cell = GuiAtlas[texture]
  if cell then
    setCtrlTexture(c, ui.texture, 0)
    setCtrlUVRect(c, cellUV(cell), 0)
  else
    setCtrlTexture(c, texture, 0)
  end
  setCtrlRect(c, rect(x, y, w, h), 0)
  return c
end

-- One line of text; flags are sums of the align table (left and middle by default).
function ui.label(win, name, text, x, y, w, h, font, flags, c)
  local l = createLabelCtrl(win, name)
  setCtrlFont(l, font or ui.fonts.text, 0)
  setCtrlAlign(l, flags or (align.Left + align.Middle), 0)
  color(l, c)
  setCtrlRect(l, rect(x, y, w, h), 0)
  setCtrlText(l, text, 0)
  return l
end

-- Word-wrapped text.
function ui.text(win, name, text, x, y, w, h, font, flags, c)
  local t = createTextBoxSysCtrl(win, name)
  setCtrlFont(t, font or ui.fonts.text, 0)
  setCtrlAlign(t, flags or (align.Center + align.Middle), 0)
  color(t, c)
  setCtrlRect(t, rect(x, y, w, h), 0)
  setCtrlText(t, text, 0)
  return t
end

function ui.title(win, name, text, x, y, w)
  ui.frame(win, name .. "_ribbon", x, y, w, 48, "ribbon", 0.8)
  return ui.label(win, name, text, x, y + 2, w, 44, ui.fonts.title, align.Center + align.Middle, {0.063, 0.094, 0.133})
end

-- A push button with its normal, pressed, hovered and disabled looks.
function ui.button(win, name, text, x, y, w, h)
  local cell = GuiAtlas.button
  local b = createButtonSysCtrl(win, name)
  setCtrlTexture(b, ui.texture, 0)
  setCtrlUVFrame(b, cellUV(cell), cellBorder(cell), 0)
  setCtrlFrame(b, rect(x, y, w, h or 44), {x = cell[5], y = cell[5]}, 0)
  setCtrlFont(b, ui.fonts.text, 0)
  color(b, "cream")
  setCtrlText(b, text, 0)
  return b
end

-- A check box: the box on the left, its caption to the right.
function ui.check(win, name, text, x, y, w, h)
  local c = createCheckBoxSysCtrl(win, name)
  setCtrlTexture(c, ui.texture, 0)
  setCtrlUVRect(c, cellUV(GuiAtlas.check), 0)
  setCtrlFont(c, ui.fonts.text, 0)
  color(c, "cream")
  setCtrlText(c, text, 0)
  setCtrlRect(c, rect(x, y, w, h or 32), 0)
  return c
end

-- A slider from min to max; vertical sliders have the minimum at the bottom.
function ui.slider(win, name, x, y, w, h, min, max, vertical)
  local s = createSliderSysCtrl(win, name)
  local track = vertical and GuiAtlas.vtrack or GuiAtlas.track
  setSliderCtrlVertical(s, vertical and true or false)
  setCtrlTexture(s, ui.texture, 0)
  setCtrlUVFrame(s, cellUV(track), cellBorder(track), 0)
  setCtrlFrame(s, rect(x, y, w, h), {x = track[5], y = track[5]}, 0)
  setCtrlUVRect(s, cellUV(GuiAtlas.thumb), 0)
  setCtrlRect(s, rect(x, y, 28, 28), 0)
  setSliderCtrlMinMax(s, min or 0, max or 1)
  return s
end

function ui.edit(win, name, x, y, w, h, maxLength)
  local cell = GuiAtlas.edit
  local e = createEditSysCtrl(win, name)
  setCtrlTexture(e, ui.texture, 0)
  setCtrlUVFrame(e, cellUV(cell), cellBorder(cell), 0)
  setCtrlFrame(e, rect(x, y, w, h), {x = 10, y = 4}, 0)
  setCtrlFont(e, ui.fonts.text, 0)
  color(e, "cream")
  setEditCtrlMaxLength(e, maxLength or 16)
  return e
end

-- A progress bar filled from the left (or a pie once its window makes it radial).
function ui.progress(win, name, x, y, w, h, cellName, texture)
  local p = createProgressBarSysCtrl(win, name)
  if texture then
    setCtrlTexture(p, texture, 0)
    setCtrlUVRect(p, rect(0, 0, 1, 1), 0)
  else
    setCtrlTexture(p, ui.texture, 0)
    setCtrlUVRect(p, cellUV(GuiAtlas[cellName or "bar"]), 0)
  end
  setCtrlRect(p, rect(x, y, w, h), 0)
  return p
end

-- A text list with a drawn selection; items are itemHeight high.
function ui.list(win, name, x, y, w, h, itemHeight)
  local cell = GuiAtlas.listsel
  local l = createListSysCtrl(win, name)
  setCtrlTexture(l, ui.texture, 0)
  setCtrlUVFrame(l, cellUV(cell), cellBorder(cell), 0)
  setCtrlFrame(l, rect(0, 0, w, itemHeight), {x = cell[5], y = cell[5]}, 0)
  setCtrlRect(l, rect(x, y, w, h), 0)
  setCtrlFont(l, ui.fonts.text, 0)
  setCtrlAlign(l, align.Center + align.Middle, 0)
  color(l, "cream", 1)
  color(l, "amber", 0)
  return l
end

-- A control of the game's own kinds placed in a rectangle.
function ui.place(ctrl, x, y, w, h)
  setCtrlRect(ctrl, rect(x, y, w, h), 0)
  return ctrl
end

-- A darkened backdrop over the whole screen, behind a modal window's panel.
function ui.backdrop(win)
  local b = ui.image(win, "backdrop", "shade", 0, 0, 1024, 768)
  ignoreCtrl(b, true)
  return b
end
