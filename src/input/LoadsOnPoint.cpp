#include "input/LoadsOnPoint.h"

#include <cmath>
#include <exception>

#include "base/ExpressionEvaluator.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "input/LoadDialogCommands.h"
#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/Tlastenklasse.h"
#include "project/TGeometry.h"

namespace veltrik {

namespace {

constexpr QuantityCode kPlainCode = 10000;
constexpr QuantityCode kLengthCode = 10001;
constexpr QuantityCode kForceCode = 10011;
constexpr QuantityCode kLineLoadCode = 10012;
constexpr QuantityCode kMomentCode = 10013;
constexpr double kZeroComponent = 1e-4;
constexpr int kIndicatorText = 601;
constexpr int kHeaderListBase = 401;

double UnitFactor(QuantityCode code)
{
    if (code <= kFirstQuantityCode || code > kLastQuantityCode)
        return 1.0;
    const double f = UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Factor;
    return f == 0 ? 1.0 : f;
}

std::string UnitLabel(QuantityCode code)
{
    std::string label = UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label;
    if (ActiveStructureKind() == ConcreteSlab)
        label += "/m";
    return label;
}

const TGlobaleAs& GlobalAxes()
{
    return Instellingen->GlobaleAs();
}

const TLokaleAs& LocalAxes()
{
    return Instellingen->LokaleAs();
}

int GlobalSign(int component)
{
    switch (component) {
    case 0:
        return GlobalAxes().XSign();
    case 1:
        return GlobalAxes().YSign();
    default:
        return GlobalAxes().ZSign();
    }
}

std::string GlobalName(int component)
{
    switch (component) {
    case 0:
        return GlobalAxes().XName();
    case 1:
        return GlobalAxes().YName();
    default:
        return GlobalAxes().ZName();
    }
}

std::string LocalName(int component)
{
    switch (component) {
    case 0:
        return LocalAxes().XName() + "'";
    case 1:
        return LocalAxes().YName() + "'";
    default:
        return LocalAxes().ZName() + "'";
    }
}

double NodeComponent(const TNodeLoadItemData& item, int component)
{
    switch (component) {
    case 0:
        return Real48ToDouble(item.ValueX);
    case 1:
        return Real48ToDouble(item.ValueY);
    default:
        return Real48ToDouble(item.ValueZ);
    }
}

void SetNodeComponent(TNodeLoadItemData& item, int component, double v)
{
    const Real48 r = DoubleToReal48(v);
    switch (component) {
    case 0:
        item.ValueX = r;
        break;
    case 1:
        item.ValueY = r;
        break;
    default:
        item.ValueZ = r;
        break;
    }
}

// The last of values 3..5 whose magnitude is above 1e-4 (0-based component), or -1.
int LastComponent(const TBarLoadItemData& item)
{
    int found = -1;
    for (int c = 0; c < 3; ++c)
        if (std::fabs(LoadValue(item, c + 3)) > kZeroComponent)
            found = c;
    return found;
}

bool IsPointOrMoment(char k)
{
    return k == 'p' || k == 'P' || k == 'm' || k == 'M';
}

int GlobalKindComponent(char k)
{
    return k == 'X' ? 0 : k == 'Y' ? 1 : 2;
}

std::string Format(QuantityCode code, double v)
{
    return FormatQuantity(code, v);
}

} // namespace

int BarLoadKindNumber(char kind)
{
    switch (kind) {
    case 'p': return 1;
    case 'P': return 2;
    case 'm': return 3;
    case 'X': case 'Y': case 'Z': return 4;
    case 'x': case 'y': case 'z': return 5;
    case 'M': return 6;
    case 'U': case 'V': case 'W': return 7;
    case 't': return 8;
    case 'e': return 9;
    case 'E': return 10;
    case 'S': return 11;
    case 'A': return 12;
    case 'F': return 13;
    default: return 0;
    }
}

QuantityCode BarLoadKindQuantity(char kind)
{
    switch (BarLoadKindNumber(kind)) {
    case 1: case 2: case 11: return kForceCode;
    case 3: case 6: case 12: return kMomentCode;
    case 4: case 5: case 7: return kLineLoadCode;
    case 8: case 9: case 10: return kTemperatureCode;
    default: return kPlainCode;
    }
}

QuantityCode NodeLoadKindQuantity(char kind)
{
    switch (kind) {
    case 'p': return kForceCode;
    case 'm': return kMomentCode;
    default: return kLengthCode;
    }
}

TLoadsOnPointData::TLoadsOnPointData() = default;
TLoadsOnPointData::~TLoadsOnPointData() = default;

void TLoadsOnPointData::OpenForNode(int32_t Node, const TNodeLoadItem* Chain)
{
    Mode = 1;
    ObjectNumber = Node;
    ModelCopy = std::make_unique<TAnalyseModel>();
    ModelCopy->Assign(*AnalyseModel);
    NodeLoads.clear();
    for (const TNodeLoadItem* i = Chain; i; i = i->Next)
        NodeLoads.push_back(*i);
}

void TLoadsOnPointData::OpenForBar(int32_t Bar, const TBarLoadItem* Chain, int32_t EndNode_, int32_t StartNode_)
{
    Mode = 2;
    ObjectNumber = Bar;
    StartNode = StartNode_;
    EndNode = EndNode_;
    ModelCopy = std::make_unique<TAnalyseModel>();
    ModelCopy->Assign(*AnalyseModel);
    BarLoads.clear();
    for (const TBarLoadItem* i = Chain; i; i = i->Next)
        BarLoads.push_back(*i);
}

void TLoadsOnPointData::ApplyNodeLoads(TNodeLoadItem*& Head)
{
    FreeChain(Head);
    for (const TNodeLoadItemData& item : NodeLoads)
        AppendToChain(Head, item);
    NodeLoads.clear();
    if (ModelCopy)
        AnalyseModel->Assign(*ModelCopy, BarTable, BarCount);
}

void TLoadsOnPointData::ApplyBarLoads(TBarLoadItem*& Head)
{
    FreeChain(Head);
    for (const TBarLoadItemData& item : BarLoads)
        AppendToChain(Head, item);
    BarLoads.clear();
    if (ModelCopy)
        AnalyseModel->Assign(*ModelCopy, BarTable, BarCount);
}

int TLoadsOnPointData::RowCount() const
{
    return static_cast<int>(Mode == 1 ? NodeLoads.size() : BarLoads.size());
}

bool TLoadsOnPointData::HasIndicatorColumn() const
{
    for (int r = 1; r <= RowCount(); ++r)
        if (HasLoadDescent(r))
            return true;
    return false;
}

int TLoadsOnPointData::ColumnCount() const
{
    return (Mode == 1 ? 5 : 9) + (HasIndicatorColumn() ? 1 : 0);
}

char TLoadsOnPointData::NodeKind(int Row) const
{
    return Mode == 1 && Row >= 1 && Row <= RowCount() ? NodeLoads[static_cast<size_t>(Row - 1)].Kind : '\0';
}

char TLoadsOnPointData::BarKind(int Row) const
{
    return Mode == 2 && Row >= 1 && Row <= RowCount() ? BarLoads[static_cast<size_t>(Row - 1)].Kind : '\0';
}

int TLoadsOnPointData::ComponentOfColumn(int Col) const
{
    double x = 0, y = 1, z = 2;
    GlobalAxes().MapToDisplayAxes(0, 1, 2, x, y, z);
    const double shown[3] = {x, y, z};
    return static_cast<int>(shown[Col - 2]);
}

int TLoadsOnPointData::ColumnOfComponent(int Component) const
{
    for (int c = 2; c <= 4; ++c)
        if (ComponentOfColumn(c) == Component)
            return c;
    return Component + 2;
}

double TLoadsOnPointData::BarLength() const
{
    return ObjectNumber >= 1 && ObjectNumber <= BarCount ? veltrik::BarLength(ObjectNumber) : 0.0;
}

std::string TLoadsOnPointData::IndicatorText() const
{
    return GetLanguageText(0, kIndicatorText, CurrentLanguage);
}

TLastendaling* TLoadsOnPointData::Entry(int Row) const
{
    if (!ModelCopy || Row < 1 || Row > RowCount() || CurrentLoadGroup < 1)
        return nullptr;
    Tlastenklasse& store = ModelCopy->LoadDescent();
    return Mode == 1 ? store.NodeEntry(ObjectNumber, CurrentLoadGroup, Row)
                     : store.BarEntry(ObjectNumber, CurrentLoadGroup, Row);
}

bool TLoadsOnPointData::HasLoadDescent(int Row) const
{
    const TLastendaling* entry = Entry(Row);
    if (!entry || entry->Count() < 1)
        return false;
    TBelastingLastendaling first;
    entry->GetRecord(1, first);
    return !first.Name.empty();
}

bool TLoadsOnPointData::PointDescent(int Row) const
{
    if (Mode == 1)
        return true;
    const char k = BarKind(Row);
    return k == 'p' || k == 'P';
}

std::string TLoadsOnPointData::CellText(int Row, int Col) const
{
    if (Row < 1 || Row > RowCount())
        return {};
    const bool indicator = Col == (Mode == 1 ? 5 : 9);
    if (indicator)
        return HasLoadDescent(Row) ? IndicatorText() : std::string();
    if (Mode == 1) {
        const TNodeLoadItemData& item = NodeLoads[static_cast<size_t>(Row - 1)];
        if (Col == 0)
            return std::to_string(ObjectNumber);
        if (Col == 1)
            return std::string(1, item.Kind);
        if (Col >= 2 && Col <= 4) {
            const int c = ComponentOfColumn(Col);
            return Format(NodeLoadKindQuantity(item.Kind), NodeComponent(item, c) * GlobalSign(c));
        }
        return {};
    }
    const TBarLoadItemData& item = BarLoads[static_cast<size_t>(Row - 1)];
    const char k = item.Kind;
    switch (Col) {
    case 0:
        return std::to_string(ObjectNumber);
    case 1:
        return std::to_string(StartNode);
    case 2:
        return std::to_string(EndNode);
    case 3:
        return k == 'F' ? std::string("F") : std::to_string(BarLoadKindNumber(k));
    default:
        break;
    }
    if (k == 'F')
        return {};
    const QuantityCode q = BarLoadKindQuantity(k);
    const double v1 = LoadValue(item, 1), v2 = LoadValue(item, 2), v3 = LoadValue(item, 3), v4 = LoadValue(item, 4);
    const bool point = IsPointOrMoment(k);
    if (Col == 4) {
        if (k == 'p' || k == 'm') {
            const int c = LastComponent(item);
            return c < 0 ? std::string() : GlobalName(c);
        }
        if (k == 'P' || k == 'M') {
            const int c = LastComponent(item);
            return c < 0 ? std::string() : LocalName(c);
        }
        switch (k) {
        case 'X': case 'Y': case 'Z': return GlobalName(GlobalKindComponent(k));
        case 'U': return LocalName(0);
        case 'V': return LocalName(1);
        case 'W': return LocalName(2);
        case 'x': case 'y': case 'z': return std::string(1, k);
        case 'e': return LocalName(1);
        case 'E': return LocalName(2);
        default: return {};
        }
    }
    if (Col == 5)
        return Format(kLengthCode, v1);
    if (Col == 6)
        return Format(kLengthCode, point ? BarLength() - v1 : v2);
    double first = v3, second = v4;
    if (point) {
        const int c = LastComponent(item);
        first = c < 0 ? 0.0 : LoadValue(item, c + 3) * ((k == 'p' || k == 'm') ? GlobalSign(c) : 1);
        second = 0;
    } else if (k == 'X' || k == 'Y' || k == 'Z') {
        const int sign = GlobalSign(GlobalKindComponent(k));
        first = v3 * sign;
        second = v4 * sign;
    } else if (k == 't' || k == 'S' || k == 'e') {
        second = v3;
    } else if (k == 'E') {
        first = -v3;
        second = -v3;
    }
    if (Col == 7)
        return Format(q, first);
    if (Col == 8)
        return Format(q, second);
    return {};
}

bool TLoadsOnPointData::CellReadOnly(int Row, int Col) const
{
    if (Col == 0 || Row < 1 || Row > RowCount())
        return true;
    const bool descent = HasLoadDescent(Row);
    if (Mode == 1) {
        if (Col == 1 || Col == 5)
            return true;
        if (Col < 2 || Col > 4)
            return true;
        const int c = ComponentOfColumn(Col);
        const char k = NodeKind(Row);
        if (k == 'm' && c <= 1)
            return true;
        if (k == 'p' && c == 2)
            return true;
        return descent && c <= 1;
    }
    if (Col >= 1 && Col <= 4)
        return true;
    if (Col == 9 || Col > 9)
        return true;
    const char k = BarKind(Row);
    if (IsPointOrMoment(k) && (Col == 6 || Col == 8))
        return true;
    return descent && (Col == 7 || Col == 8);
}

bool TLoadsOnPointData::AcceptEdit(int Row, int Col, const std::string& Text)
{
    if (Row < 1 || Row > RowCount())
        return false;
    double v = 0;
    try {
        v = EvaluateRealText(Text);
    } catch (const std::exception&) {
        return false;
    }
    if (!std::isfinite(v))
        return false;
    if (Mode == 1) {
        if (Col < 2 || Col > 4)
            return true;
        TNodeLoadItemData& item = NodeLoads[static_cast<size_t>(Row - 1)];
        const int c = ComponentOfColumn(Col);
        SetNodeComponent(item, c, v * GlobalSign(c) * UnitFactor(NodeLoadKindQuantity(item.Kind)));
        return true;
    }
    TBarLoadItemData& item = BarLoads[static_cast<size_t>(Row - 1)];
    const char k = item.Kind;
    const bool point = IsPointOrMoment(k);
    switch (Col) {
    case 5:
        SetLoadValue(item, 1, v * UnitFactor(kLengthCode));
        if (point)
            SetLoadValue(item, 2, AbsolutePointPosition);
        return true;
    case 6:
        if (!point)
            SetLoadValue(item, 2, v * UnitFactor(kLengthCode));
        return true;
    case 7:
    case 8: {
        const double value = v * UnitFactor(BarLoadKindQuantity(k));
        if (Col == 7 && point) {
            for (int c = 0; c < 3; ++c) {
                if (std::fabs(LoadValue(item, c + 3)) <= kZeroComponent)
                    continue;
                const int sign = (k == 'p' || k == 'm') ? GlobalSign(c) : 1;
                SetLoadValue(item, c + 3, value * sign);
            }
            return true;
        }
        if (point || (Col == 8 && k == 'S'))
            return true;
        const int slot = Col == 7 ? 3 : 4;
        if (k == 'X' || k == 'Y' || k == 'Z')
            SetLoadValue(item, slot, value * GlobalSign(GlobalKindComponent(k)));
        else if (k == 'E' && Col == 7)
            SetLoadValue(item, slot, -value);
        else
            SetLoadValue(item, slot, value);
        return true;
    }
    default:
        return true;
    }
}

void TLoadsOnPointData::DeleteRow(int Row)
{
    if (Row < 1 || Row > RowCount())
        return;
    if (Mode == 1)
        NodeLoads.erase(NodeLoads.begin() + (Row - 1));
    else
        BarLoads.erase(BarLoads.begin() + (Row - 1));
    if (!ModelCopy || CurrentLoadGroup < 1)
        return;
    Tlastenklasse& store = ModelCopy->LoadDescent();
    if (Mode == 1)
        store.RemoveNodeItem(ObjectNumber, CurrentLoadGroup, Row);
    else
        store.RemoveBarItem(ObjectNumber, CurrentLoadGroup, Row);
}

std::string TLoadsOnPointData::HeaderCaption(int Col) const
{
    const bool indicator = Col == (Mode == 1 ? 5 : 9);
    if (indicator)
        return IndicatorText();
    std::string caption = GetIndexedText(Mode + kHeaderListBase, Col + 1);
    ExpandUnitCodes(caption);
    if (Mode == 1 && Col >= 2 && Col <= 4) {
        try {
            caption = FormatOneString(caption, GlobalName(ComponentOfColumn(Col)));
        } catch (const std::exception&) {
        }
    }
    if (Mode == 2 && Col == 4)
        caption = GlobalAxes().XName() + "," + GlobalAxes().YName();
    return caption;
}

std::string TLoadsOnPointData::HeaderUnitLine(int Col) const
{
    if (Mode == 1 && (Col == 2 || Col == 3))
        return UnitLabel(kForceCode);
    if (Mode == 1 && Col == 4)
        return UnitLabel(kMomentCode);
    if (Mode == 2 && Col == 7)
        return UnitLabel(kForceCode) + ", " + UnitLabel(kLineLoadCode);
    if (Mode == 2 && Col == 8)
        return UnitLabel(kLineLoadCode);
    if (Mode == 2 && Col == 4)
        return LocalName(0) + "," + LocalName(1);
    if (Col == (Mode == 1 ? 5 : 9))
        return {};
    std::string unit = GetIndexedText(Mode + kHeaderListBase, Col + 11);
    ExpandUnitCodes(unit);
    return unit;
}

} // namespace veltrik
