#pragma once
// Fixed section records of steel sections for the classification and effective-section tests, and a fixture
// that installs the ENV steel grades with the ENV steel check in force.

#include <gtest/gtest.h>

#include <vector>

#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik::test {

constexpr double Rolled = 0;
constexpr double ColdFormed = 1;
constexpr double Welded = 2;

struct TSteelRecordValues {
    int Shape = 0;
    std::vector<double> Dims; // d1, d2, ...
    double SS = Rolled;
    double A = 0;
    double Wy = 0;
    double Wz = 0;
    int Grade = 1;
};

inline TFixedSectionRecord MakeSteelRecord(const TSteelRecordValues& v)
{
    using R = TFixedSectionRecord;
    R rec;
    byteimage::Put(rec.Bytes, R::kShape, static_cast<int16_t>(v.Shape));
    size_t k = 0;
    for (double d : v.Dims)
        byteimage::PutReal48(rec.Bytes, R::kDimensions + 6 * k++, DoubleToReal48(d));
    byteimage::PutReal48(rec.Bytes, R::kA, DoubleToReal48(v.A));
    byteimage::PutReal48(rec.Bytes, R::kProperties + 6 * 1, DoubleToReal48(v.Wy));
    byteimage::PutReal48(rec.Bytes, R::kProperties + 6 * 6, DoubleToReal48(v.Wz));
    byteimage::PutReal48(rec.Bytes, R::kProperties + 6 * 10, DoubleToReal48(v.SS));
    byteimage::Put(rec.Bytes, R::kSteelGrade, static_cast<int16_t>(v.Grade));
    return rec;
}

// Grades 1 to 5: S235, S275, S355, S275 N, S355 N; the ENV steel check (code 0) in force.
class SteelSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetNationalCodeDefaults();
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 360);
        FillSteelGradeRecord("S275", SteelGradeTable[1], 275, 430, 255, 410);
        FillSteelGradeRecord("S355", SteelGradeTable[2], 355, 510, 335, 470);
        FillSteelGradeRecord("S275 N", SteelGradeTable[3], 275, 390, 255, 370);
        FillSteelGradeRecord("S355 N", SteelGradeTable[4], 355, 490, 335, 470);
        SteelCheckCode = 0;
    }
    void TearDown() override { ResetNationalCodeDefaults(); }
};

} // namespace veltrik::test
