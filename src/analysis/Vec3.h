#pragma once
// Small three-component vector and 3x3 axes matrix used by the bar elements for end points, offsets,
// translations, rotations and local axes. Kept local to the elements until the shared geometry types
// of the base services take their place.

#include <array>
#include <cmath>

namespace veltrik {

struct TVec3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    TVec3() = default;
    constexpr TVec3(double x, double y, double z) : X(x), Y(y), Z(z) {}

    double operator[](int i) const { return i == 0 ? X : (i == 1 ? Y : Z); }
    double& operator[](int i) { return i == 0 ? X : (i == 1 ? Y : Z); }

    TVec3 operator+(const TVec3& o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    TVec3 operator-(const TVec3& o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    TVec3 operator*(double s) const { return {X * s, Y * s, Z * s}; }
    TVec3& operator+=(const TVec3& o)
    {
        X += o.X;
        Y += o.Y;
        Z += o.Z;
        return *this;
    }
    bool operator==(const TVec3& o) const = default;
};

inline double Dot(const TVec3& a, const TVec3& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline TVec3 Cross(const TVec3& a, const TVec3& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline double Norm(const TVec3& a)
{
    return std::sqrt(Dot(a, a));
}

// Rows are the unit vectors of the local x, y and z axes in global components: v_local = R v_global.
struct TAxes3 {
    std::array<std::array<double, 3>, 3> R{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    double operator()(int row, int col) const { return R[row][col]; } // 0-based
    TVec3 Row(int row) const { return {R[row][0], R[row][1], R[row][2]}; }

    TVec3 ToLocal(const TVec3& g) const
    {
        return {R[0][0] * g.X + R[0][1] * g.Y + R[0][2] * g.Z, R[1][0] * g.X + R[1][1] * g.Y + R[1][2] * g.Z,
                R[2][0] * g.X + R[2][1] * g.Y + R[2][2] * g.Z};
    }

    // Determinant expanded along the first row.
    double Determinant() const
    {
        return R[0][0] * (R[1][1] * R[2][2] - R[1][2] * R[2][1]) - R[0][1] * (R[1][0] * R[2][2] - R[1][2] * R[2][0]) +
               R[0][2] * (R[1][0] * R[2][1] - R[1][1] * R[2][0]);
    }

    // The way back to global components: the adjugate of R divided by its determinant, which for the
    // orthonormal axes equals the transpose but stays exact for axes that are not quite orthonormal.
    TVec3 ToGlobal(const TVec3& l, double determinant) const
    {
        const double a00 = R[1][1] * R[2][2] - R[1][2] * R[2][1];
        const double a01 = R[0][2] * R[2][1] - R[0][1] * R[2][2];
        const double a02 = R[0][1] * R[1][2] - R[0][2] * R[1][1];
        const double a10 = R[1][2] * R[2][0] - R[1][0] * R[2][2];
        const double a11 = R[0][0] * R[2][2] - R[0][2] * R[2][0];
        const double a12 = R[0][2] * R[1][0] - R[0][0] * R[1][2];
        const double a20 = R[1][0] * R[2][1] - R[1][1] * R[2][0];
        const double a21 = R[0][1] * R[2][0] - R[0][0] * R[2][1];
        const double a22 = R[0][0] * R[1][1] - R[0][1] * R[1][0];
        return {(a00 * l.X + a01 * l.Y + a02 * l.Z) / determinant, (a10 * l.X + a11 * l.Y + a12 * l.Z) / determinant,
                (a20 * l.X + a21 * l.Y + a22 * l.Z) / determinant};
    }
};

} // namespace veltrik
