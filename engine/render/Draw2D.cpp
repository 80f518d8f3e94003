/*
 * Prepares the renderer for 2D drawing: Begin2D loads the matrices and vertex format, SetBlendMode
 * and SetDrawColor change state that later draws keep using, and DrawVertices sends triangles.
 * Everything goes through g_render, and without it the calls have no effect.
 */
#include "engine/render/Draw2D.h"

#include "engine/base/PictureArea.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"

bool Begin2D(float width, float height, bool pillarbox)
{
    if (!g_render)
        return true;
    if (pillarbox)
    {
        const cRenderViewport full = g_render->FullViewport();
        const PictureColumns picture = PictureColumnsOf(full.width, full.height);
        // The full viewport is set explicitly as well, replacing a narrower one left by an earlier
        // call. Without pillarbox the viewport is left alone.
        if (picture.width < full.width)
            g_render->SetViewport(picture.start, 0, picture.width, full.height);
        else
            g_render->SetViewport(full.x, full.y, full.width, full.height);
    }

    mat4 projection;
    // Maps 0..width to -1..1: with width 800, x = 400 gives 400 * 2 / 800 - 1 = 0. Depth is scaled
    // by -1/128, so z from -128 to 128 fits.
    projection.m[0][0] = 2.0f / width;
    projection.m[1][1] = 2.0f / height;
    projection.m[2][2] = -0.0078125f;
    projection.m[3][0] = -1.0f;
    projection.m[3][1] = -1.0f;
    projection.m[3][2] = 0.0f;
    projection.m[3][3] = 1.0f;
    g_render->SetTransform(projection, TRANSFORM_PROJECTION);

    // Half a unit left and up puts texel centres on pixel centres.
    mat4 view;
    view.Translation(-0.5f, 0.5f, 0.0f);
    g_render->SetTransform(view, TRANSFORM_VIEW);
    g_render->SetTransform(mat4(), TRANSFORM_WORLD);

    // Texture rows run bottom-up in 2D space: v' = 1 - v.
    mat4 flip;
    flip.m[1][1] = -1.0f;
    flip.m[3][1] = 1.0f;
    g_render->SetTransform(flip, TRANSFORM_TEXTURE);

    g_render->SetVertexFormat(cVertexFormat::Vertex2D());
    return true;
}

void DrawVertices(vgk::cTexture* texture, int32_t primitives, int32_t vertices, const void* data)
{
    if (!g_render)
        return;
    g_render->SetTexture(texture ? texture->GetDeviceTexture() : nullptr);
    g_render->DrawPrimitives(primitives, vertices, data);
}

void SetBlendMode(int32_t mode, float alphaReference)
{
    if (!g_render)
        return;
    if (mode == 1)
        g_render->SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    else if (mode == 2)
        g_render->SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    else
        g_render->SetBlend(0, 0);
    // A reference of 0 switches the alpha test off.
    g_render->SetAlphaTest(alphaReference != 0.0f ? static_cast<uint32_t>(D3DCMP_GREATER) : 0u,
                           alphaReference);
}

void SetDrawColor(uint32_t color)
{
    if (!g_render)
        return;
    // White needs no factor, so texture times vertex colour is enough.
    if (color == 0xFFFFFFFFu)
    {
        g_render->SetTextureStageOps(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT,
                                     D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT);
        return;
    }
    const uint32_t a = color >> 24;
    const uint32_t r = (color >> 16) & 0xFF;
    const uint32_t g = (color >> 8) & 0xFF;
    const uint32_t b = color & 0xFF;
    g_render->SetTextureFactor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    // Where the factor is used, the vertex colour of that part is ignored.
    const DWORD colorArg = (a == 255 || r != 255 || g != 255 || b != 255) ? D3DTA_TFACTOR
                                                                           : D3DTA_CURRENT;
    // Colour and alpha choose separately. 0x80FFFFFF keeps the vertex colour and takes alpha 128
    // from the factor; 0xFFFF0000 takes red from the factor and keeps the vertex alpha.
    const DWORD alphaArg = a == 255 ? D3DTA_CURRENT : D3DTA_TFACTOR;
    g_render->SetTextureStageOps(D3DTOP_MODULATE, D3DTA_TEXTURE, colorArg, D3DTOP_MODULATE,
                                 D3DTA_TEXTURE, alphaArg);
}
