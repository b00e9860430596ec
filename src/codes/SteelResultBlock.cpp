#include "codes/SteelResultBlock.h"

#include <cstring>
#include <stdexcept>

namespace veltrik {

TSteelDesignState SteelDesign;

namespace {

// The stored image and the block disagree in four places; the image holds, and these block fields have no
// place in it (they read back as they were before the read):
// - ShearYGroup (group 6) as a whole: the image holds five groups of three values before group 7;
// - Av of BendingShearYGroup and of BendingShearZGroup: the image holds six values in groups 7 and 8;
// - Values.ENz of BucklingInteractionGroup: the image holds twenty values in group 15.
// AxialBendingShearGroup.ClassZ is not stored either: its slot (offset 400) repeats AxialBendingGroup.ClassZ
// (offset 312), written from and read into that field.
//
// Field order of the image, with the offset of each run of six-byte reals (R) and int32s (I):
//    0 R2  DesignYieldStrength, Tension.Ratio          300 I4  AxialBending.Station..ClassZ
//   12 I3  Tension.Station, .Combination, .Class       316 R12 AxialBending.Area..MzRd, AxialBendingShear.Ratio
//   24 R4  Tension.Value[3], Compression.Ratio         388 I4  AxialBendingShear.Station, .Combination, .Class,
//   48 I3  Compression                                          AxialBending.ClassZ (repeat)
//   60 R4  Compression.Value[3], BendingY.Ratio        404 R20 AxialBendingShear.Area..MVzRd, Torsion.Ratio
//   84 I3  BendingY                                    524 I3  Torsion.Station, .Combination, .Reserved
//   96 R4  BendingY.Value[3], BendingZ.Ratio           536 R12 Torsion.ReservedReal, Wt, Mt, MtRd, ReservedTail[7],
//  120 I3  BendingZ                                             BucklingY.Ratio
//  132 R4  BendingZ.Value[3], ShearZ.Ratio             608 I3  BucklingY
//  156 I3  ShearZ                                      620 R7  BucklingY.Aeff..NbRd, BucklingZ.Ratio
//  168 R4  ShearZ.Value[3], BendingShearY.Ratio        662 I3  BucklingZ
//  192 I3  BendingShearY                               674 R7  BucklingZ.Aeff..NbRd, LateralTorsional.Ratio
//  204 R7  BendingShearY.V..MVRd, BendingShearZ.Ratio  716 I3  LateralTorsional
//  246 I3  BendingShearZ                               728 R9  LateralTorsional.C1..MbRd, BucklingInteraction.Ratio
//  258 R7  BendingShearZ.V..MVRd, AxialBending.Ratio   782 I4  BucklingInteraction
//                                                      798 R27 BucklingInteraction.Values but ENz,
//                                                      LtbInteraction.Ratio,
//                                                               ChiLT, KLT, C1, LambdaLT, Mcr, AlphaLT
//                                                      960 I4  LtbInteraction.Station..ClassZ
//                                                      976 R21 LtbInteraction.Values
template <class Block, class Visitor> void VisitImage(Block& b, Visitor& v)
{
    v.R(b.DesignYieldStrength);
    for (auto* g : {&b.TensionGroup, &b.CompressionGroup, &b.BendingYGroup, &b.BendingZGroup, &b.ShearZGroup}) {
        v.R(g->Ratio);
        v.I(g->Station);
        v.I(g->Combination);
        v.I(g->Class);
        for (auto& value : g->Value)
            v.R(value);
    }
    for (auto* g : {&b.BendingShearYGroup, &b.BendingShearZGroup}) {
        v.R(g->Ratio);
        v.I(g->Station);
        v.I(g->Combination);
        v.I(g->Class);
        for (auto* value : {&g->V, &g->VplRd, &g->Rho, &g->Wpl, &g->M, &g->MVRd})
            v.R(*value);
    }
    auto& ab = b.AxialBendingGroup;
    v.R(ab.Ratio);
    v.I(ab.Station);
    v.I(ab.Combination);
    v.I(ab.ClassY);
    v.I(ab.ClassZ);
    for (auto* value : {&ab.Area, &ab.N, &ab.NRd, &ab.ENy, &ab.ENz, &ab.Wy, &ab.My, &ab.MyRd, &ab.Wz, &ab.Mz, &ab.MzRd})
        v.R(*value);
    auto& abs = b.AxialBendingShearGroup;
    v.R(abs.Ratio);
    v.I(abs.Station);
    v.I(abs.Combination);
    v.I(abs.Class);
    v.I(ab.ClassZ);
    for (auto* value :
         {&abs.Area, &abs.N, &abs.NRd, &abs.ENy, &abs.ENz, &abs.Avy, &abs.Vy, &abs.VplyRd, &abs.RhoY, &abs.Avz, &abs.Vz,
          &abs.VplzRd, &abs.RhoZ, &abs.WplY, &abs.My, &abs.MVyRd, &abs.WplZ, &abs.Mz, &abs.MVzRd})
        v.R(*value);
    auto& t = b.TorsionGroup;
    v.R(t.Ratio);
    v.I(t.Station);
    v.I(t.Combination);
    v.I(t.Reserved);
    for (auto* value : {&t.ReservedReal, &t.Wt, &t.Mt, &t.MtRd})
        v.R(*value);
    for (auto& value : t.ReservedTail)
        v.R(value);
    for (auto* g : {&b.BucklingYGroup, &b.BucklingZGroup}) {
        v.R(g->Ratio);
        v.I(g->Station);
        v.I(g->Combination);
        v.I(g->Class);
        for (auto* value : {&g->Aeff, &g->Alpha, &g->LambdaRel, &g->Chi, &g->N, &g->NbRd})
            v.R(*value);
    }
    auto& lt = b.LateralTorsionalGroup;
    v.R(lt.Ratio);
    v.I(lt.Station);
    v.I(lt.Combination);
    v.I(lt.ClassY);
    for (auto* value : {&lt.C1, &lt.LambdaLT, &lt.ChiLT, &lt.AlphaLT, &lt.Mcr, &lt.BetaWWplY, &lt.My, &lt.MbRd})
        v.R(*value);
    const auto values = [&v](auto& s, bool withENz) {
        for (auto* value : {&s.Aeff, &s.AlphaY, &s.AlphaZ, &s.LambdaRelY, &s.LambdaRelZ, &s.MuY, &s.KY, &s.MuZ, &s.KZ,
                            &s.ChiY, &s.ChiZ, &s.ENy})
            v.R(*value);
        if (withENz)
            v.R(s.ENz);
        for (auto* value : {&s.N, &s.NbMinRd, &s.Wy, &s.My, &s.MyRd, &s.Wz, &s.Mz, &s.MzRd})
            v.R(*value);
    };
    auto& bi = b.BucklingInteractionGroup;
    v.R(bi.Ratio);
    v.I(bi.Station);
    v.I(bi.Combination);
    v.I(bi.ClassY);
    v.I(bi.ClassZ);
    values(bi.Values, false);
    auto& li = b.LtbInteractionGroup;
    for (auto* value : {&li.Ratio, &li.ChiLT, &li.KLT, &li.C1, &li.LambdaLT, &li.Mcr, &li.AlphaLT})
        v.R(*value);
    v.I(li.Station);
    v.I(li.Combination);
    v.I(li.ClassY);
    v.I(li.ClassZ);
    values(li.Values, true);
}

struct TImageWriter {
    TSteelResultRecordImage& Image;
    size_t At = 0;
    void R(const TBlockReal& r)
    {
        std::memcpy(Image.data() + At, r.Stored().Bytes.data(), 6);
        At += 6;
    }
    void I(int32_t i)
    {
        const uint32_t u = static_cast<uint32_t>(i);
        for (int k = 0; k < 4; ++k)
            Image[At + k] = static_cast<uint8_t>(u >> (8 * k));
        At += 4;
    }
};

struct TImageReader {
    const TSteelResultRecordImage& Image;
    size_t At = 0;
    void R(TBlockReal& r)
    {
        Real48 stored;
        std::memcpy(stored.Bytes.data(), Image.data() + At, 6);
        r.SetStored(stored);
        At += 6;
    }
    void I(int32_t& i)
    {
        uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= static_cast<uint32_t>(Image[At + k]) << (8 * k);
        i = static_cast<int32_t>(u);
        At += 4;
    }
};

} // namespace

TSteelResultRecordImage SteelResultRecordImage(const TSteelResultBlock& Block)
{
    TSteelResultRecordImage image{};
    TImageWriter writer{image};
    VisitImage(Block, writer);
    if (writer.At != SteelResultRecordSize)
        throw std::logic_error("steel result record image out of step");
    return image;
}

void ReadSteelResultRecordImage(const TSteelResultRecordImage& Image, TSteelResultBlock& Block)
{
    TImageReader reader{Image};
    VisitImage(Block, reader);
    if (reader.At != SteelResultRecordSize)
        throw std::logic_error("steel result record image out of step");
}

double SteelCheckPlace(int32_t Bar, int Group)
{
    if (Bar < 1 || static_cast<size_t>(Bar) >= SteelDesign.CheckPlaces.size() || Group < 0 ||
        Group >= TSteelDesignState::CheckGroupCount)
        return -1;
    return SteelDesign.CheckPlaces[static_cast<size_t>(Bar)][static_cast<size_t>(Group)];
}

void ResetSteelDesignState()
{
    SteelDesign = TSteelDesignState{};
}

void ResetSteelCheckBlock()
{
    SteelDesign.SteelWorkBlock = TSteelResultBlock{};
}

} // namespace veltrik
