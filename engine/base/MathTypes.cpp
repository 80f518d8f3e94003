/*
 * Builds, multiplies and inverts 4x4 transforms. Scale and Translation start over from the
 * identity, so transforms are combined only by the multiplications, where the left factor acts
 * first on a row vector.
 */
#include "engine/base/MathTypes.h"

#include <cmath>

void mat4::Copy(const mat4& source)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = source.m[r][c];
}

void mat4::Scale(float x, float y, float z)
{
    *this = mat4();
    m[0][0] = x;
    m[1][1] = y;
    m[2][2] = z;
}

void mat4::Translation(float x, float y, float z)
{
    *this = mat4();
    m[3][0] = x;
    m[3][1] = y;
    m[3][2] = z;
}

void mat4::Multiply(mat4& out, const mat4& a, const mat4& b)
{
    // Elements of out are stored while later ones still read a and b, so sharing storage with
    // either would spoil the sums.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[i][k] * b.m[k][j];
            out.m[i][j] = sum;
        }
}

void mat4::MultiplySafe(mat4& out, const mat4& a, const mat4& b)
{
    mat4 product;
    Multiply(product, a, b);
    out.Copy(product);
}

void mat4::Inverse()
{
    // Indexed as a[row * 4 + column]. It points into m itself, so m must stay untouched until the
    // whole result is ready in r.
    const float* a = &m[0][0];
    // 2x2 minors of the first two columns and of the last two.
    const float s0 = a[0] * a[5] - a[4] * a[1];
    // s0 to s5 take the column pairs 01, 02, 03, 12, 13 and 23 of rows 0 and 1; c0 to c5 take the
    // same pairs of rows 2 and 3. The determinant multiplies each s by the c of the two remaining
    // columns.
    const float s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3];
    const float s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3];
    const float s5 = a[2] * a[7] - a[6] * a[3];
    const float c5 = a[10] * a[15] - a[14] * a[11];
    const float c4 = a[9] * a[15] - a[13] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10];
    const float c2 = a[8] * a[15] - a[12] * a[11];
    const float c1 = a[8] * a[14] - a[12] * a[10];
    const float c0 = a[8] * a[13] - a[12] * a[9];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The limit is absolute: a uniform scale of 0.004 has the determinant 6.4e-8 and so becomes
    // the identity too.
    if (std::fabs(det) < 1.1920929e-7f)
    {
        *this = mat4();
        return;
    }
    const float inv = 1.0f / det;
    float r[16];
    r[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * inv;
    r[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * inv;
    r[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * inv;
    r[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * inv;
    r[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * inv;
    r[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * inv;
    r[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * inv;
    r[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * inv;
    r[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * inv;
    r[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * inv;
    r[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * inv;
    r[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * inv;
    r[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * inv;
    r[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * inv;
    r[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * inv;
    r[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * inv;
    for (int i = 0; i < 16; ++i)
        m[i / 4][i % 4] = r[i];
}
