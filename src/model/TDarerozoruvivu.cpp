#include "model/TDarerozoruvivu.h"

#include "model/RecordCarrier.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {
constexpr int32_t kStoredVersion = 116;
}

TDarerozoruvivu::TDarerozoruvivu()
    : FireSection(std::make_unique<TSectie>()), FireMaterial(std::make_unique<TMateriaal>())
{
}

TDarerozoruvivu::~TDarerozoruvivu() = default;

void TDarerozoruvivu::Assign(const TDarerozoruvivu& source)
{
    if (&source == this)
        return;
    FireValues = source.FireValues;
    FireValue1 = source.FireValue1;
    FireValue2 = source.FireValue2;
    FireValue3 = source.FireValue3;
    FireValue4 = source.FireValue4;
    FireValue5 = source.FireValue5;
    CurveStartValue = source.CurveStartValue;
    FireValue6 = source.FireValue6;
    FireSection->Assign(source.FireSection.get());
    FireMaterial->Assign(*source.FireMaterial);
    FireFlag1 = source.FireFlag1;
    FireFlag2 = source.FireFlag2;
    Curves.Assign(source.Curves);
    FireFactor1 = source.FireFactor1;
    FireFactor2 = source.FireFactor2;
    FireValue7 = source.FireValue7;
    FireValue8 = source.FireValue8;
    Points.Assign(source.Points);
}

void TDarerozoruvivu::Write(TRecordWriter& w) const
{
    // Only the section-library module keeps fire data, so its nested records are the module's.
    w.Int32(kStoredVersion);
    w.Double(FireValue1);
    FireSection->WriteRecord(w, nullptr, TRecordBuild::LibraryModule);
    FireMaterial->WriteRecord(w, nullptr, TRecordBuild::LibraryModule);
    w.Byte(FireFlag1);
    w.Byte(FireFlag2);
    w.Double(FireValue5);
    w.Double(CurveStartValue);
    w.Double(FireValue6);
    w.Double(FireValue7);
    w.Double(FireValue8);
    Curves.Write(w);
    w.Double(FireValue2);
    w.Double(FireValue3);
    w.Double(FireValue4);
    w.Double(FireFactor1);
    w.Double(FireFactor2);
    for (double v : FireValues)
        w.Double(v);
    w.Byte(1); // the points are always there
    Points.Write(w);
}

bool TDarerozoruvivu::Read(TRecordReader& r, int depth)
{
    const int32_t version = r.Int32();
    FireValue1 = r.Double();
    if (!FireSection->ReadRecord(r, nullptr, TRecordBuild::LibraryModule, depth + 1))
        return false;
    FireMaterial->ReadRecord(r, nullptr);
    FireFlag1 = r.Byte();
    FireFlag2 = r.Byte();
    if (version >= 106) {
        FireValue5 = r.Double();
        CurveStartValue = r.Double();
    }
    if (version >= 110) {
        FireValue6 = r.Double();
        FireValue7 = r.Double();
    }
    if (version >= 112)
        FireValue8 = r.Double();
    if (version >= 103) {
        Curves.Read(r, version >= 106 ? CurveStartValue : 0.0);
        FireValue2 = r.Double();
        FireValue3 = r.Double();
        FireValue4 = r.Double();
    }
    if (version >= 104) {
        FireFactor1 = r.Double();
        FireFactor2 = r.Double();
    }
    if (r.IsBlockFile() && version < 105)
        return true;
    for (double& v : FireValues)
        v = r.Double();
    if (r.Byte() != 0)
        Points.Read(r);
    return true;
}

} // namespace veltrik
