#pragma once
// The three-dimensional frame bar: axial force, torsion and bending in both local planes, with section
// values that may differ between its ends (a tapered bar), rigid end offsets, and the geometric stiffness
// of its axial compression for the second-order analysis. End releases are not part of the element: the
// core joins a released end to its node through a spring element.

#include <array>
#include <memory>

#include "analysis/TConstructieBalk.h"
#include "analysis/TMatrix1212.h"

namespace veltrik {

class TRaamwerkStaaf : public TConstructieBalk {
public:
    // The section moduli come per end as first fibre, then second fibre.
    TRaamwerkStaaf(TKnoop* NodeA, TKnoop* NodeB, const TVec3& ReferencePoint, double AxisAngle, double EccentricityY,
                   double EccentricityZ, double AreaStart, double AreaEnd, double InertiaYStart, double InertiaYEnd,
                   double InertiaZStart, double InertiaZEnd, double TorsionStart, double TorsionEnd,
                   double ElasticModulus, double ShearModulus, double ThermalExpansion, double Density,
                   double ModulusYStart, double ModulusY2Start, double ModulusYEnd, double ModulusY2End,
                   double ModulusZStart, double ModulusZ2Start, double ModulusZEnd, double ModulusZ2End,
                   int LoadCaseCount);
    // Made per bar in a run, by the ten thousand and some kilobytes each: from a pool of slots, whose
    // memory the next run uses again.
    static void* operator new(std::size_t Size);
    static void operator delete(void* Bar, std::size_t Size) noexcept;

    void BuildStiffnessMatrix(bool ApplyOffsets) override;
    TMatrix1212& StiffnessMatrix(bool Rebuild) override;
    void ComputeDisplacementLine(int LoadCase, const TVec3& TranslationA, const TVec3& TranslationB,
                                 const TVec3& RotationA, const TVec3& RotationB,
                                 std::array<TVec3, StationCount>& Line) override;
    bool IsActiveInLoadCase(int) const override { return true; }
    bool HasStiffness() const override;
    TElementKind Kind() const override { return TElementKind::ekFrame; }

    // The closed-form 12 x 12 stiffness in global axes, geometric stiffness of AxialCompression included.
    // Throws EMathError for a negative end inertia, before anything is written.
    void ComputeGlobalStiffness();
    // The local stiffness (LocalStiffness) without keeping it: for a caller that asks once per bar and
    // uses it for all its sets of end displacements, where a memo per bar would only take memory.
    void LocalStiffnessOnce(TMatrix1212& K) const;

protected:
    void LocalStiffness(TMatrix1212& K) const override;

private:
    // Writes the stiffness for the axes R into K (all 78 upper entries, mirrored).
    void FillStiffness(const TAxes3& R, TMatrix1212& K) const;

public:
    // A power of a value (an end inertia, the length) as last computed: the section forces of every load
    // case ask for the stiffness again, and the powers are its costly part. Same input, same bits.
    struct TPowerMemo {
        double Base = 0.0, Exponent = 0.0, Value = 0.0;
        bool Set = false;
    };

private:
    double MemoPower(TPowerMemo& Memo, double Base, double Exponent) const;
    // Cube roots and their squares of the four end inertias, and the cube of the length.
    mutable std::array<TPowerMemo, 9> FPowers{};
    // The local stiffness as last computed, with the values it was computed from: the section forces of
    // every load case ask for it again.
    struct TLocalMemo {
        std::array<double, 13> Inputs{};
        TMatrix1212 K;
    };
    std::array<double, 13> StiffnessInputs() const;
    mutable std::shared_ptr<TLocalMemo> FLocal;
};

} // namespace veltrik
