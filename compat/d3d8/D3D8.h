/*
 * Declares the constants, structures and abstract interfaces through which a caller reaches the
 * graphics device. The path starts at D3D8LoadLibrary; D3D8GetProcAddress then gives the creation
 * function, which returns an IDirect3D8. Its CreateDevice makes the IDirect3DDevice8 that creates
 * textures and surfaces, holds the drawing state and draws. All four interfaces derive from
 * IUnknown8, so their objects are given up through Release. Results come back as HRESULT, where a
 * negative value is a failure, and new objects through pointer parameters.
 */
#pragma once
// Everything the engine calls of the graphics device. The names follow the desktop API the
// device layer was written against; the values and the implementation (over OpenGL 2.1) are
// our own.

#include "compat/win32/Win32.h"

#include <cstdint>

// ---- Results -------------------------------------------------------------------------------

enum : HRESULT
{
    // Failures are negative, so the sign alone tells them from success. 0x8876086C read as a
    // signed 32-bit number is 2289436780 - 4294967296 = -2005530516.
    D3D_OK = 0,
    D3DERR_INVALIDCALL = -2005530516,     // 0x8876086C
    D3DERR_NOTAVAILABLE = -2005530518,    // 0x8876086A
    D3DERR_OUTOFVIDEOMEMORY = -2005532292,
    D3DERR_DEVICELOST = -2005530520,      // 0x88760868
    D3DERR_DEVICENOTRESET = -2005530519,  // 0x88760869
    D3DERR_NOTFOUND = -2005530522,
};

// Tests the sign and not equality with D3D_OK, so a positive code counts as success too.
inline bool FAILED(HRESULT hr) { return hr < 0; }
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

constexpr UINT D3D_SDK_VERSION = 220;
constexpr UINT D3DADAPTER_DEFAULT = 0;

// ---- Enumerations --------------------------------------------------------------------------

enum D3DFORMAT : uint32_t
{
    D3DFMT_UNKNOWN = 0,
    D3DFMT_R8G8B8 = 20,  // 3 bytes a pixel: blue, green, red
    // Channel names run from the highest bits to the lowest: a pixel is 0xAARRGGBB, which lies in
    // little-endian memory as blue, green, red, alpha.
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_L8 = 50,
    D3DFMT_A8L8 = 51,
    D3DFMT_D24S8 = 75,
    D3DFMT_D24X8 = 77,
    D3DFMT_D16 = 80,
    // The compressed formats use their own name as the value, first letter in the lowest byte:
    // 0x44, 0x58, 0x54, 0x31 spell DXT1.
    D3DFMT_DXT1 = 0x31545844,
    D3DFMT_DXT3 = 0x33545844,
    D3DFMT_DXT5 = 0x35545844,
};

enum D3DDEVTYPE : uint32_t { D3DDEVTYPE_HAL = 1, D3DDEVTYPE_REF = 2 };
enum D3DRESOURCETYPE : uint32_t { D3DRTYPE_SURFACE = 1, D3DRTYPE_TEXTURE = 3 };
enum D3DPOOL : uint32_t { D3DPOOL_DEFAULT = 0, D3DPOOL_MANAGED = 1, D3DPOOL_SYSTEMMEM = 2 };
enum D3DMULTISAMPLE_TYPE : uint32_t
{
    D3DMULTISAMPLE_NONE = 0,
    D3DMULTISAMPLE_2_SAMPLES = 2,
    D3DMULTISAMPLE_4_SAMPLES = 4,
};
enum D3DSWAPEFFECT : uint32_t
{
    D3DSWAPEFFECT_DISCARD = 1,
    D3DSWAPEFFECT_FLIP = 2,
    D3DSWAPEFFECT_COPY = 3,
    D3DSWAPEFFECT_COPY_VSYNC = 4,
};

enum : DWORD
{
    D3DUSAGE_RENDERTARGET = 0x1,
    D3DUSAGE_DEPTHSTENCIL = 0x2,
};

enum : DWORD
{
    D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20,
    D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40,
    D3DCREATE_MIXED_VERTEXPROCESSING = 0x80,
};

// These are separate bits, so one Clear can take several: target and depth together are 0x3.
enum : DWORD { D3DCLEAR_TARGET = 0x1, D3DCLEAR_ZBUFFER = 0x2, D3DCLEAR_STENCIL = 0x4 };
enum : DWORD { D3DLOCK_READONLY = 0x10 };

enum D3DPRIMITIVETYPE : uint32_t
{
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

enum D3DTRANSFORMSTATETYPE : uint32_t
{
    D3DTS_VIEW = 2,
    D3DTS_PROJECTION = 3,
    D3DTS_TEXTURE0 = 16,  // stage n is D3DTS_TEXTURE0 + n
    D3DTS_WORLD = 256,
};

enum D3DRENDERSTATETYPE : uint32_t
{
    // SetRenderState takes a bare DWORD for each of these, so the compiler cannot catch a value
    // from the wrong group. D3DRS_ZFUNC and D3DRS_ALPHAFUNC take a D3DCMP value, D3DRS_SRCBLEND
    // and D3DRS_DESTBLEND a D3DBLEND value, and D3DRS_CULLMODE a D3DCULL value.
    D3DRS_ZENABLE = 7,
    D3DRS_ZWRITEENABLE = 14,
    D3DRS_ALPHATESTENABLE = 15,
    D3DRS_SRCBLEND = 19,
    D3DRS_DESTBLEND = 20,
    D3DRS_CULLMODE = 22,
    D3DRS_ZFUNC = 23,
    D3DRS_ALPHAREF = 24,
    D3DRS_ALPHAFUNC = 25,
    D3DRS_ALPHABLENDENABLE = 27,
    D3DRS_TEXTUREFACTOR = 60,
    D3DRS_LIGHTING = 137,
    D3DRS_AMBIENT = 139,
    D3DRS_BLENDOP = 171,
};

// Names the winding that is thrown away, not the one that is kept: D3DCULL_CCW drops triangles
// whose corners run counter-clockwise on the screen.
enum : DWORD { D3DCULL_NONE = 1, D3DCULL_CW = 2, D3DCULL_CCW = 3 };

enum : DWORD
{
    D3DCMP_NEVER = 1,
    D3DCMP_LESS = 2,
    D3DCMP_EQUAL = 3,
    D3DCMP_LESSEQUAL = 4,
    D3DCMP_GREATER = 5,
    D3DCMP_NOTEQUAL = 6,
    D3DCMP_GREATEREQUAL = 7,
    D3DCMP_ALWAYS = 8,
};

enum : DWORD
{
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE = 2,
    D3DBLEND_SRCCOLOR = 3,
    D3DBLEND_INVSRCCOLOR = 4,
    D3DBLEND_SRCALPHA = 5,
    D3DBLEND_INVSRCALPHA = 6,
    D3DBLEND_DESTALPHA = 7,
    D3DBLEND_INVDESTALPHA = 8,
    D3DBLEND_DESTCOLOR = 9,
    D3DBLEND_INVDESTCOLOR = 10,
    D3DBLEND_SRCALPHASAT = 11,
};

enum : DWORD
{
    D3DBLENDOP_ADD = 1,
    // Source minus destination; D3DBLENDOP_REVSUBTRACT is destination minus source. Swapping the
    // two turns most results into a clamped zero.
    D3DBLENDOP_SUBTRACT = 2,
    D3DBLENDOP_REVSUBTRACT = 3,
    D3DBLENDOP_MIN = 4,
    D3DBLENDOP_MAX = 5,
};

enum D3DTEXTURESTAGESTATETYPE : uint32_t
{
    // A stage joins its two arguments with its operation, separately for colour and alpha. The
    // operations are D3DTOP values and the arguments D3DTA values; the address and filter states
    // further down take D3DTADDRESS and D3DTEXF values.
    D3DTSS_COLOROP = 1,
    D3DTSS_COLORARG1 = 2,
    D3DTSS_COLORARG2 = 3,
    D3DTSS_ALPHAOP = 4,
    D3DTSS_ALPHAARG1 = 5,
    D3DTSS_ALPHAARG2 = 6,
    D3DTSS_ADDRESSU = 13,
    D3DTSS_ADDRESSV = 14,
    D3DTSS_MAGFILTER = 16,
    D3DTSS_MINFILTER = 17,
    D3DTSS_MIPFILTER = 18,
    D3DTSS_TEXTURETRANSFORMFLAGS = 24,
    D3DTSS_ADDRESSW = 25,
};

enum : DWORD
{
    D3DTOP_DISABLE = 1,
    D3DTOP_SELECTARG1 = 2,
    D3DTOP_SELECTARG2 = 3,
    D3DTOP_MODULATE = 4,
    // Multiplies and then doubles, so 0.5 * 0.5 gives 0.5 where D3DTOP_MODULATE gives 0.25.
    D3DTOP_MODULATE2X = 5,
    D3DTOP_MODULATE4X = 6,
    D3DTOP_ADD = 7,
    // Adds and takes away one half, so an argument of 0.5 changes nothing: 0.75 + 0.5 - 0.5 =
    // 0.75.
    D3DTOP_ADDSIGNED = 8,
    D3DTOP_SUBTRACT = 10,
};

enum : DWORD
{
    D3DTA_DIFFUSE = 0,
    D3DTA_CURRENT = 1,
    D3DTA_TEXTURE = 2,
    D3DTA_TFACTOR = 3,
    // This bit and the next modify a source and are combined with it by OR: D3DTA_TEXTURE |
    // D3DTA_COMPLEMENT is 0x12 and reads one minus the texture.
    D3DTA_COMPLEMENT = 0x10,
    D3DTA_ALPHAREPLICATE = 0x20,
};

enum : DWORD { D3DTEXF_NONE = 0, D3DTEXF_POINT = 1, D3DTEXF_LINEAR = 2 };
enum : DWORD { D3DTADDRESS_WRAP = 1, D3DTADDRESS_MIRROR = 2, D3DTADDRESS_CLAMP = 3, D3DTADDRESS_BORDER = 4 };
enum : DWORD { D3DTTFF_DISABLE = 0, D3DTTFF_COUNT2 = 2 };

// Flexible vertex format: position, normal, diffuse colour (B, G, R, A bytes) and one set of
// texture coordinates whose size comes from the size bits (two when none is given).
enum : DWORD
{
    // The bits fix which fields a vertex has, and the fields lie in the order given above.
    // Position, normal, diffuse and one texture set make 0x152, a vertex of 12 + 12 + 4 + 8 = 36
    // bytes.
    D3DFVF_XYZ = 0x002,
    D3DFVF_NORMAL = 0x010,
    D3DFVF_DIFFUSE = 0x040,
    D3DFVF_TEX1 = 0x100,
    // The size bits are codes, not counts: 1 stands for three coordinates, 2 for four and 3 for
    // one. Adding this one to the 36-byte vertex makes it 40 bytes.
    D3DFVF_TEXCOORDSIZE3_0 = 0x10000,
    D3DFVF_TEXCOORDSIZE4_0 = 0x20000,
    D3DFVF_TEXCOORDSIZE1_0 = 0x30000,
};

// ---- Structures ----------------------------------------------------------------------------

struct D3DDISPLAYMODE
{
    UINT Width;
    UINT Height;
    UINT RefreshRate;
    D3DFORMAT Format;
};

struct D3DPRESENT_PARAMETERS
{
    UINT BackBufferWidth;  // 0 with the next: the client area of hDeviceWindow
    UINT BackBufferHeight;
    D3DFORMAT BackBufferFormat;
    UINT BackBufferCount;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    D3DSWAPEFFECT SwapEffect;
    HWND hDeviceWindow;
    BOOL Windowed;
    // AutoDepthStencilFormat matters when this is set.
    BOOL EnableAutoDepthStencil;
    D3DFORMAT AutoDepthStencilFormat;
    DWORD Flags;
    UINT FullScreen_RefreshRateInHz;
    UINT FullScreen_PresentationInterval;
};

struct D3DSURFACE_DESC
{
    D3DFORMAT Format;
    D3DRESOURCETYPE Type;
    DWORD Usage;
    D3DPOOL Pool;
    UINT Size;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    UINT Width;
    UINT Height;
};

struct D3DLOCKED_RECT
{
    // Bytes from the start of one row to the next. Step between rows by this and not by width
    // times pixel size, since rows may be padded.
    int Pitch;
    void* pBits;
};

// Top-left origin, in back-buffer pixels.
struct D3DVIEWPORT8
{
    DWORD X;
    DWORD Y;
    DWORD Width;
    DWORD Height;
    float MinZ;
    float MaxZ;
};

struct D3DCOLORVALUE
{
    float r, g, b, a;
};

struct D3DMATERIAL8
{
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Ambient;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Emissive;
    float Power;
};

// Row vectors, translation in the fourth row.
struct D3DMATRIX
{
    // The first index is the row. A point is multiplied from the left, so x becomes x*m[0][0] +
    // y*m[1][0] + z*m[2][0] + m[3][0], and transforms combine in the order they apply: world *
    // view * projection.
    float m[4][4];
};

struct D3DRECT
{
    int x1, y1, x2, y2;
};

// ---- Interfaces ----------------------------------------------------------------------------

// Reference counted: Release deletes the object when the last reference goes.
class IUnknown8
{
public:
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

protected:
    // Protected, so delete through an IUnknown8 pointer does not compile; owners give up their
    // reference with Release instead.
    virtual ~IUnknown8() = default;
};

class IDirect3DSurface8 : public IUnknown8
{
public:
    virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
};

// Managed textures keep their pixels in memory: they survive Reset and can be read back.
class IDirect3DTexture8 : public IUnknown8
{
public:
    virtual DWORD GetLevelCount() = 0;
    // Pair each lock with UnlockRect on the same level; the pointer in locked is good until then.
    virtual HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
    virtual HRESULT UnlockRect(UINT level) = 0;
};

class IDirect3DDevice8 : public IUnknown8
{
public:
    // Tells how a lost device stands: D3DERR_DEVICELOST means wait, D3DERR_DEVICENOTRESET means
    // that Reset may now be tried.
    virtual HRESULT TestCooperativeLevel() = 0;
    virtual HRESULT Reset(D3DPRESENT_PARAMETERS* params) = 0;
    virtual HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindow,
                            const void* dirtyRegion) = 0;
    // The surface comes back with a reference that belongs to the caller, who has to Release it.
    virtual HRESULT GetDepthStencilSurface(IDirect3DSurface8** surface) = 0;
    virtual HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                              D3DMULTISAMPLE_TYPE multiSample,
                                              IDirect3DSurface8** surface) = 0;
    virtual HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage,
                                  D3DFORMAT format, D3DPOOL pool, IDirect3DTexture8** texture) = 0;
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    virtual HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, DWORD color, float z,
                          DWORD stencil) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
    virtual HRESULT SetViewport(const D3DVIEWPORT8* viewport) = 0;
    virtual HRESULT SetMaterial(const D3DMATERIAL8* material) = 0;
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
    virtual HRESULT SetTexture(DWORD stage, IDirect3DTexture8* texture) = 0;
    virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) = 0;
    // Takes a combination of D3DFVF bits. It must describe the vertices handed to the next
    // DrawPrimitiveUP, whose stride has to fit the same layout.
    virtual HRESULT SetVertexShader(DWORD fvf) = 0;
    // Counts primitives, not vertices, and reads the vertices from the caller's memory. Two
    // triangles need 6 vertices as a list but 4 as a strip or fan; with a stride of 36 that is 216
    // or 144 bytes.
    virtual HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount,
                                    const void* vertexData, UINT stride) = 0;
};

class IDirect3D8 : public IUnknown8
{
public:
    virtual HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) = 0;
    virtual HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                      DWORD usage, D3DRESOURCETYPE resourceType,
                                      D3DFORMAT checkFormat) = 0;
    virtual HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                           D3DFORMAT renderTargetFormat,
                                           D3DFORMAT depthStencilFormat) = 0;
    virtual HRESULT CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type,
                                               D3DFORMAT surfaceFormat, BOOL windowed,
                                               D3DMULTISAMPLE_TYPE multiSample) = 0;
    virtual HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow,
                                 DWORD behaviorFlags, D3DPRESENT_PARAMETERS* params,
                                 IDirect3DDevice8** device) = 0;
};

// The entry point of the device library; null when no OpenGL device can be had.
typedef IDirect3D8* (*PFN_Direct3DCreate8)(UINT sdkVersion);

// ---- Run-time loading of the device library ------------------------------------------------

// "d3d8.dll" names the OpenGL device; any other name, or a device whose graphics system does
// not start, gives null.
struct D3D8Module;
// Check the result for null before going on. D3D8Module is declared but not defined here, so
// callers can do no more than pass the pointer along.
D3D8Module* D3D8LoadLibrary(const char* name);
// The address comes back untyped. The caller casts it to PFN_Direct3DCreate8, and nothing checks
// that the signature fits.
void* D3D8GetProcAddress(D3D8Module* module, const char* procName);
// Addresses obtained from the module are not to be called after this.
void D3D8FreeLibrary(D3D8Module* module);
