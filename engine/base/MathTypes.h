#pragma once
// Plain value types for positions, sizes, colours and transforms.

#include <cstdint>

struct vec2
{
    float x = 0.0f;
    float y = 0.0f;
};

struct vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The corner with the smallest coordinates and the size; in GUI space y grows upwards.
struct rect
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    // Strict on every side: a point on the border is outside.
    bool Contains(const vec2& p) const { return x < p.x && p.x < x + w && y < p.y && p.y < y + h; }
};

// Row vectors multiplied from the left; the translation lives in the fourth row.
struct mat4
{
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    void Copy(const mat4& source);
    void Scale(float x, float y, float z);
    void Translation(float x, float y, float z);
    // A x B straight into out, which must be neither a nor b.
    static void Multiply(mat4& out, const mat4& a, const mat4& b);
    // A x B through a temporary, so out may be a or b.
    static void MultiplySafe(mat4& out, const mat4& a, const mat4& b);
    // In place; a singular matrix becomes the identity.
    void Inverse();
};

// Each component taken as its low 8 bits.
inline uint32_t MakeARGB(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
