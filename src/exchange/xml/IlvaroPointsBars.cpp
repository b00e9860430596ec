// The points and bars of an imported XML model, and what the file gives per physical member (line loads,
// tapers) spread over the bars of each member.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "base/FormatText.h"
#include "base/GeometryMath.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "exchange/xml/TImportFunctionsIlvaro.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/ByteImage.h"
#include "model/OptionBits.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kAxisTolerance = 1e-10;
constexpr double kVerticalPlanLength = 0.003;
constexpr double kMemberLoadFlag = -1.0;

int64_t MemberNodeKey(int32_t Group, int32_t Node)
{
    return (static_cast<int64_t>(Group) << 32) | static_cast<uint32_t>(Node);
}

double RigidIfMinusOne(double Value)
{
    return std::fabs(Value + 1.0) <= 0.001 ? RigidEndSpring : Value;
}

bool IsLineLoadKind(char Kind)
{
    return (Kind >= 'A' && Kind <= 'C') || (Kind >= 'U' && Kind <= 'Z') || (Kind >= 'x' && Kind <= 'z');
}

} // namespace

void TImportFunctionsIlvaro::ReadPoint(pugi::xml_node P)
{
    // The bars name their points by position: the node each point gave is kept by position, whatever
    // merging with an earlier node made of its number.
    FPointNodes.push_back(0);
    int32_t node = 0;
    try {
        const TXmlPoint c = ReadXmlPoint(P, "Coord3D", 0, 0, 0);
        if (FNodeTableFull)
            return;
        node = FindOrAddNode({c.x, c.y, c.z}, 0);
        if (node < 1) {
            FNodeTableFull = true;
            return;
        }
        FPointNodes.back() = node;
        if (node <= FNodesBefore && std::find(FJoinedNodes.begin(), FJoinedNodes.end(), node) == FJoinedNodes.end())
            FJoinedNodes.push_back(node);
        TNodeRecord N = *NodeTable[node];
        FLoadOwner = FormatCheckedArguments(GetLanguageText(0, kXmlNodeText, CurrentLanguage), {std::to_string(node)});
        ReadPointLoadGroups(N, P);
        static const char* const supports[6] = {"SupportkTranX", "SupportkTranY", "SupportkTranZ",
                                                 "SupportkRotX",  "SupportkRotY",  "SupportkRotZ"};
        // A point at the place of an earlier one (merged into its node) gives only the supports it names: a
        // value it leaves out is no release of the support the other point gave there.
        for (int k = 0; k < 6; ++k) {
            bool given = false;
            FindXmlChild(P, supports[k], given);
            if (given)
                N.Support[k] = ReadXmlReal(P, supports[k], 0);
        }
        static const char* const oneSided[3] = {"SupportkTranXType", "SupportkTranYType", "SupportkTranZType"};
        for (int k = 0; k < 3; ++k) {
            const int32_t type = ReadXmlInteger(P, oneSided[k], 0);
            if (type == 1 || type == 2) {
                N.OneSided[2 * k] = type == 1 ? 1 : 0;
                N.OneSided[2 * k + 1] = type == 2 ? 1 : 0;
            }
        }
        *NodeTable[node] = N;
    } catch (const std::exception& e) {
        StepFailed("TModelPoint.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadBar(pugi::xml_node E)
{
    const int32_t position = ++FBarsRead;
    try {
        const int32_t pb = ReadXmlInteger(E, "PB", -1), pe = ReadXmlInteger(E, "PE", -1);
        if (pb < 0 || pe < 0)
            return;
        const auto nodeAt = [&](int32_t p) {
            return p >= 1 && p <= static_cast<int32_t>(FPointNodes.size()) ? FPointNodes[static_cast<size_t>(p - 1)] : 0;
        };
        const int32_t nodeB = nodeAt(pb), nodeE = nodeAt(pe);
        if (nodeB < 1 || nodeE < 1) {
            const std::string text = GetLanguageText(kXmlMessageGroup, kXmlBarPointMissingText, CurrentLanguage);
            FSkippedBars.push_back(FormatCheckedArguments(text, {std::to_string(position)}));
            return;
        }
        if (BarCount >= MaxBars) {
            if (!FBarTableFull)
                ShowMessage(GetLanguageText(0, MsgTableFull, CurrentLanguage));
            FBarTableFull = true;
            return;
        }
        int32_t bar = 0;
        AddBar(nodeB, nodeE, 0, bar, true);
        if (bar < 1)
            return; // two points at one place
        if (bar <= FBarsBefore && std::find(FJoinedBars.begin(), FJoinedBars.end(), bar) == FJoinedBars.end())
            FJoinedBars.push_back(bar);
        const bool reversed = BarTable[bar]->StartNode != nodeB;
        const TVector3 start = NodePoint(BarTable[bar]->StartNode), end = NodePoint(BarTable[bar]->EndNode);
        const double L = Distance3D(start, end);
        TBarRecord R = *BarTable[bar];

        const bool m0 = ReadXmlBool(E, "Mirror", false);
        FLoadOwner = FormatCheckedArguments(GetLanguageText(0, kXmlBarText, CurrentLanguage), {std::to_string(bar)});
        ReadBarLoadGroups(R, E, L, reversed, m0);
        R.TieRod = ReadXmlBool(E, "tie_rod", false) ? 1 : 0;
        const auto spring = [&](const char* name) { return RigidIfMinusOne(ReadXmlReal(E, name, -1)); };
        for (int end = 0; end < 2; ++end) {
            const std::string at = end == 0 ? "Begin" : "End";
            R.BendingReleaseY[end] = spring((at + "kRotMainAxis").c_str());
            R.BendingReleaseZ[end] = spring((at + "kRotWeakAxis").c_str());
            R.TorsionRelease[end] = spring((at + "kRotAroundAxis").c_str());
            R.AxialRelease[end] = spring((at + "kN").c_str());
            R.ShearReleaseY[end] = spring((at + "kShearMainAxis").c_str());
            R.ShearReleaseZ[end] = spring((at + "kShearWeakAxis").c_str());
        }
        R.ConnectionKind[0] = ReadXmlInteger(E, "BeginConnectionClassification", 0);
        R.ConnectionKind[1] = ReadXmlInteger(E, "EndConnectionClassification", 0);
        if (reversed) {
            const auto swapEnds = [](double (&pair)[2]) {
                const double first = pair[0];
                pair[0] = pair[1];
                pair[1] = first;
            };
            // Packed fields are swapped through copies, never through references to them.
            double pairs[6][2] = {{R.BendingReleaseY[0], R.BendingReleaseY[1]}, {R.BendingReleaseZ[0], R.BendingReleaseZ[1]},
                                  {R.TorsionRelease[0], R.TorsionRelease[1]},   {R.AxialRelease[0], R.AxialRelease[1]},
                                  {R.ShearReleaseY[0], R.ShearReleaseY[1]},     {R.ShearReleaseZ[0], R.ShearReleaseZ[1]}};
            for (auto& p : pairs)
                swapEnds(p);
            R.BendingReleaseY[0] = pairs[0][0], R.BendingReleaseY[1] = pairs[0][1];
            R.BendingReleaseZ[0] = pairs[1][0], R.BendingReleaseZ[1] = pairs[1][1];
            R.TorsionRelease[0] = pairs[2][0], R.TorsionRelease[1] = pairs[2][1];
            R.AxialRelease[0] = pairs[3][0], R.AxialRelease[1] = pairs[3][1];
            R.ShearReleaseY[0] = pairs[4][0], R.ShearReleaseY[1] = pairs[4][1];
            R.ShearReleaseZ[0] = pairs[5][0], R.ShearReleaseZ[1] = pairs[5][1];
            const int32_t kind = R.ConnectionKind[0];
            R.ConnectionKind[0] = R.ConnectionKind[1];
            R.ConnectionKind[1] = kind;
        }
        // File in metres with the opposite sign, the bar in millimetres.
        R.EccentricityY = -1000.0 * ReadXmlReal(E, "BeginExcentricityY", 0);
        R.EccentricityZ = -1000.0 * ReadXmlReal(E, "BeginExcentricityZ", 0);

        const double dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
        const bool alongY = std::fabs(dx) < kAxisTolerance && std::fabs(dz) < kAxisTolerance;
        const bool alongZ = std::fabs(dx) < kAxisTolerance && std::fabs(dy) < kAxisTolerance;
        const double decisive = std::fabs(dx) >= kAxisTolerance ? dx : std::fabs(dy) >= kAxisTolerance ? dy : dz;
        const bool negative = decisive < 0;
        double r = ReadXmlReal(E, "Rotation", 0);
        if (reversed)
            r = -r;
        if (alongZ && negative)
            r = -r;
        if (alongY) {
            r = dy > 0 ? r - kPi : kPi - r;
            if (r < 0)
                r += kTwoPi;
            if (r > kTwoPi)
                r -= kTwoPi;
        }
        R.RotationAngle = r;
        const bool vertical = std::hypot(dx, dz) < kVerticalPlanLength;
        const TVector3 towards = vertical ? TVector3{start.x, end.y, start.z} : end;
        const TVector3 orientation = ComputeOrientationPoint(start, towards, r);
        R.OrientationPoint[0] = orientation.x;
        R.OrientationPoint[1] = orientation.y;
        R.OrientationPoint[2] = orientation.z;
        const bool mirror = ReadXmlBool(E, "Mirror", false);
        R.Mirrored = (negative ? !mirror : mirror) ? 1 : 0;

        // The weight per length of the fixed record is in daN/m; the file gives kg/m.
        using F = TFixedSectionRecord;
        const double g = Real48ToDouble(byteimage::GetReal48(R.Section.Bytes, F::kG));
        const double weight = ReadXmlReal(E, "Weightpm", g * 10 / 9.80665) * 9.80665 / 10;
        if (FitsReal48(weight))
            byteimage::PutReal48(R.Section.Bytes, F::kG, DoubleToReal48(weight));

        // Buckling lengths: >= 0 a length in m, < 0 minus a factor on the bar (or, with its bit, the member).
        static const char* const valueNames[4] = {"BucklingLengthOnStrongAxis", "BucklingLengthOnWeakAxis",
                                                  "LateralBucklingLengthTop", "LateralBucklingLengthBottom"};
        static const char* const typeNames[4] = {"BucklingLengthOnStrongAxisType", "BucklingLengthOnWeakAxisType",
                                                 "LateralBucklingLengthTypeTop", "LateralBucklingLengthTypeBottom"};
        static const char* const countNames[4] = {nullptr, nullptr, "InterLTsupportsTop", "InterLTsupportsBottom"};
        double lengths[4] = {R.BucklingLengthY, R.BucklingLengthZ, R.LateralLengthPositive, R.LateralLengthNegative};
        int32_t mask = R.LengthBasis;
        for (int k = 0; k < 4; ++k) {
            double& stored = lengths[k];
            double v = ReadXmlReal(E, valueNames[k], L);
            const int32_t type = ReadXmlInteger(E, typeNames[k], 1);
            if (type == 1) {
                if (v < 0)
                    v = -v * L / 100; // a percentage of the bar
                stored = v;
                SetOptionBit(mask, k + 1, false);
            } else if (type == 2 || type == 3) {
                stored = v >= 0 ? (L > 0 ? -v / L : -1.0) : v / 100;
                SetOptionBit(mask, k + 1, type == 3);
            } else if (type == 4 && k >= 2) {
                const int32_t n = ReadXmlInteger(E, countNames[k], 1);
                stored = n <= -1 ? -1.0 : -1.0 / (n + 1);
                SetOptionBit(mask, k + 1, false);
            }
            if (std::fabs(stored) < 1e-5) {
                if (k < 2) {
                    stored = -1.0;
                    SetOptionBit(mask, k + 1, true);
                } else {
                    stored = L;
                }
            }
        }
        R.BucklingLengthY = lengths[0];
        R.BucklingLengthZ = lengths[1];
        R.LateralLengthPositive = lengths[2];
        R.LateralLengthNegative = lengths[3];
        R.LengthBasis = mask;
        *BarTable[bar] = R;

        const int32_t s = ReadXmlInteger(E, "SectionIndex", -1);
        const int32_t t = ReadXmlInteger(E, "MaterialIndex", -1);
        if (s == -1 && t == -1 && ReadXmlBool(E, "RigidLink", false)) {
            MakeRigidLink(bar);
            R = *BarTable[bar];
        } else {
            if (s >= 0) {
                if (AssignSectionToBar(s, R.Section, bar)) {
                    if (FSectionBars.size() <= static_cast<size_t>(s))
                        FSectionBars.resize(static_cast<size_t>(s) + 1);
                    FSectionBars[static_cast<size_t>(s)].push_back(bar);
                    R.SectionObject = BarTable[bar]->SectionObject;
                }
                R.Tapered = 0;
                if (s < static_cast<int32_t>(FTapers.size()) && FTapers[static_cast<size_t>(s)].Tapered) {
                    const TTaper& taper = FTapers[static_cast<size_t>(s)];
                    double h1 = taper.OwnHeight, h2 = taper.OtherHeight;
                    if (ReadXmlBool(E, "INVERTVARSECTION", false))
                        std::swap(h1, h2);
                    if (reversed)
                        std::swap(h1, h2);
                    R.Tapered = 1;
                    R.TaperStart = h1;
                    R.TaperEnd = h2;
                    R.TaperKind = ReadXmlBool(E, "SECTIONONPHYSICALMEMBER", false) ? 1 : 0;
                }
            }
            *BarTable[bar] = R;
            const bool material = t >= 0 && AssignMaterialToBar(t, R.Section, bar);
            if (!material && s >= 0 && s < SectionCount())
                GiveDefaultMaterial(R.Section, bar, s);
            NoteBarWithoutArea(bar, s);
        }

        if (const TSectie* section = R.SectionObject) {
            const int32_t yPosition = ReadXmlInteger(E, "BeginExcentricityYPosition", -1);
            const double ys = section->GetYs(true, true);
            if (yPosition == 0)
                R.EccentricityY = 0;
            else if (yPosition == 1)
                R.EccentricityY = ys - section->GetExtent(true, true, true);
            else if (yPosition == 2)
                R.EccentricityY = ys - section->GetExtent(true, false, true);
            const int32_t zPosition = ReadXmlInteger(E, "BeginExcentricityZPosition", -1);
            const double zs = section->GetZs(true, true);
            if (zPosition == 0)
                R.EccentricityZ = 0;
            else if (zPosition == 1)
                R.EccentricityZ = section->GetExtent(false, true, true) - zs;
            else if (zPosition == 2)
                R.EccentricityZ = section->GetExtent(false, false, true) - zs;
        } else {
            if (ReadXmlInteger(E, "BeginExcentricityYPosition", -1) == 0)
                R.EccentricityY = 0;
            if (ReadXmlInteger(E, "BeginExcentricityZPosition", -1) == 0)
                R.EccentricityZ = 0;
        }
        const double k = R.LateralFactorK, kw = R.LateralFactorKw;
        R.LateralFactorK = ReadXmlReal(E, "k", k);
        R.LateralFactorKw = ReadXmlReal(E, "kw", kw);
        *BarTable[bar] = R;
    } catch (const std::exception& e) {
        StepFailed("TModelBar.ReadFromXMLDoc", e);
    }
}

// A bar whose section the import could not give an area (a section the file or the library does not
// hold) would stop the analysis later: the log names it and its section now. Sections that could not be
// reproduced have their own lines.
void TImportFunctionsIlvaro::NoteBarWithoutArea(int32_t Bar, int32_t SectionIndex)
{
    if (SectionIndex < 0 || Bar < 1 || Bar > BarCount)
        return;
    const bool known = SectionIndex < SectionCount();
    if (known && SectionIndex < static_cast<int32_t>(FUnrecognised.size()) &&
        FUnrecognised[static_cast<size_t>(SectionIndex)] != 0)
        return;
    const double area = Real48ToDouble(byteimage::GetReal48(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kA));
    if (area > 0)
        return;
    std::string name = "#" + std::to_string(SectionIndex);
    if (known) {
        const TSectie& section = *FSections[static_cast<size_t>(SectionIndex)];
        name = section.GetGroupName() + " " + section.GetName();
    }
    const std::string text = GetLanguageText(kXmlMessageGroup, kXmlBarWithoutAreaText, CurrentLanguage);
    FBarsWithoutArea.push_back(FormatCheckedArguments(text, {std::to_string(Bar), name}));
}

void TImportFunctionsIlvaro::MakeRigidLink(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount)
        return;
    TBarRecord& bar = *BarTable[Bar];
    if (AnalyseModel) {
        if (TSectie* own = AnalyseModel->BarSection(Bar, true, true)) {
            own->GetMaterial().SetName("RIGIDLINK");
            own->SetName("RigidLink");
            own->SetShape(shape::kRoundBar);
            own->SetDimension(1, 10.0);
            own->BuildOutline(true, 8, true, false);
        }
        AnalyseModel->AddLinkedNodePair(bar.StartNode, bar.EndNode);
    }
    using F = TFixedSectionRecord;
    byteimage::PutShortString(bar.Section.Bytes, F::kName, F::kNameLength, "RigidLink");
    byteimage::Put(bar.Section.Bytes, F::kShape, shape::kRoundBar);
    byteimage::PutReal48(bar.Section.Bytes, F::kDimensions, DoubleToReal48(10.0));
}

void TImportFunctionsIlvaro::BuildMemberIndex()
{
    FMemberNodeBars.clear();
    for (int32_t b = 1; b <= BarCount; ++b) {
        const int32_t group = BarTable[b]->MemberNumber;
        if (group <= 0)
            continue;
        FMemberNodeBars[MemberNodeKey(group, BarTable[b]->StartNode)].push_back(b);
        FMemberNodeBars[MemberNodeKey(group, BarTable[b]->EndNode)].push_back(b);
    }
}

int32_t TImportFunctionsIlvaro::FindMemberEnd(int32_t Bar, bool FromStart) const
{
    const TBarRecord& first = *BarTable[Bar];
    const int32_t group = first.MemberNumber;
    int32_t node = FromStart ? first.StartNode : first.EndNode;
    if (group <= 0)
        return node;
    // A member whose bars close a loop ends where the walk comes back to a bar already passed.
    std::unordered_set<int32_t> visited{Bar};
    int32_t last = Bar;
    for (;;) {
        const auto at = FMemberNodeBars.find(MemberNodeKey(group, node));
        int32_t next = 0;
        if (at != FMemberNodeBars.end())
            for (int32_t b : at->second)
                if (b != last) {
                    next = b;
                    break;
                }
        if (next == 0 || !visited.insert(next).second)
            return node;
        node = BarTable[next]->StartNode == node ? BarTable[next]->EndNode : BarTable[next]->StartNode;
        last = next;
    }
}

void TImportFunctionsIlvaro::SplitMemberLineLoads()
{
    for (int32_t bar = 1; bar <= BarCount; ++bar) {
        TBarRecord& B = *BarTable[bar];
        if (B.MemberNumber <= 0)
            continue;
        bool any = false;
        for (const TBarLoadItem* item : B.LoadChain)
            for (; item && !any; item = item->Next)
                any = IsLineLoadKind(item->Kind) &&
                      std::fabs(Real48ToDouble(item->Value5) - kMemberLoadFlag) <= 1e-5;
        if (!any)
            continue;
        const TVector3 start = NodePoint(B.StartNode), end = NodePoint(B.EndNode);
        const double t = Distance3D(NodePoint(FindMemberEnd(bar, true)), start);
        const double w = Distance3D(end, NodePoint(FindMemberEnd(bar, false)));
        const double u = Distance3D(start, end);
        const double M = t + u + w;
        for (TBarLoadItem* item : B.LoadChain)
            for (; item; item = item->Next) {
                if (!IsLineLoadKind(item->Kind) || std::fabs(Real48ToDouble(item->Value5) - kMemberLoadFlag) > 1e-5)
                    continue;
                const double a = Real48ToDouble(item->Value1), b = Real48ToDouble(item->Value2);
                const double P = Real48ToDouble(item->Value3), Q = Real48ToDouble(item->Value4);
                double a1 = 0, b1 = 0, P1 = 0, Q1 = 0;
                const double loaded = M - a - b;
                if (a > t + u || b > w + u) {
                    // the load misses this bar
                } else if (std::fabs(loaded) < 1e-12) {
                    // A load of no length stays as it is on the bar where it starts.
                    if (a >= t)
                        continue;
                } else {
                    a1 = a > t ? a - t : 0;
                    b1 = b > w ? b - w : 0;
                    P1 = P + (Q - P) * (t + a1 - a) / loaded;
                    Q1 = P + (Q - P) * (t + u - b1 - a) / loaded;
                }
                item->Value1 = DoubleToReal48(a1);
                item->Value2 = DoubleToReal48(b1);
                item->Value3 = FitsReal48(P1) ? DoubleToReal48(P1) : item->Value3;
                item->Value4 = FitsReal48(Q1) ? DoubleToReal48(Q1) : item->Value4;
            }
    }
}

void TImportFunctionsIlvaro::SplitMemberTaper()
{
    for (int32_t bar = 1; bar <= BarCount; ++bar) {
        TBarRecord& B = *BarTable[bar];
        if (B.MemberNumber <= 0 || !B.Tapered || B.TaperKind != 1)
            continue;
        const TVector3 start = NodePoint(B.StartNode), end = NodePoint(B.EndNode);
        const double t = Distance3D(NodePoint(FindMemberEnd(bar, true)), start);
        const double w = Distance3D(end, NodePoint(FindMemberEnd(bar, false)));
        const double u = Distance3D(start, end);
        const double M = t + u + w;
        if (M <= 0)
            continue;
        const double h1 = B.TaperStart, h2 = B.TaperEnd;
        B.TaperStart = h1 + (h2 - h1) * t / M;
        B.TaperEnd = h1 + (h2 - h1) * (t + u) / M;
    }
}

} // namespace veltrik
