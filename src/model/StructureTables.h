#pragma once
// The live structure: the global node and bar tables with one load chain per load group, and the
// load-group table. The data parts of the records are file images: the model file stores them byte for
// byte, so their layouts are fixed (packed, every offset checked below).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Real48.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

class BlockFile;
class TSectie;

constexpr int32_t MaxNodes = 16000;
constexpr int32_t MaxBars = 16000;
constexpr int32_t LoadGroupChainCount = 50; // load groups 1..50 carry chains; group 0 (self weight) none
constexpr int32_t LoadGroupTableSize = 51;  // entries 0..50

// End-spring values of a bar: 1e21 a rigid connection, 0 a hinge, a value between a spring stiffness.
constexpr double RigidEndSpring = 1e21;
// Support values per freedom: 0 free, -1.0 restrained, > 0 a spring stiffness.
constexpr double SupportRestrained = -1.0;

// Numbered message shown when a table is full.
constexpr int MsgTableFull = 145;

#pragma pack(push, 1)

struct TNodeLoadItemData {
    char Kind; // 'p' point force, 'm' point moment, 'v' imposed displacement
    uint8_t SubKind;
    Real48 ValueX;
    Real48 ValueY;
    Real48 ValueZ;
    int32_t Tag;
};

struct TBarLoadItemData {
    char Kind;
    uint8_t SubKind;
    Real48 Value1;
    Real48 Value2;
    Real48 Value3;
    Real48 Value4;
    Real48 Value5;
    int32_t Tag;
};

struct TNodeData {
    double X, Y, Z;
    double ViewPlane[3][2]; // per view: horizontal and vertical drawing coordinate (a cache of the views)
    double ViewDepth[3];
    int32_t ScreenPoint[3][2];
    uint8_t Visible;
    uint8_t Selected[3];
    uint8_t WorkFlag;
    uint8_t NodeType; // 0 rigid joint, 1 hinged joint
    uint8_t Reserved126[2];
    double Support[6]; // translations X, Y, Z, rotations about X, Y, Z
    int32_t WorkCounter;
    uint8_t OneSided[6];
    uint8_t Reserved186[2];
    double Mass; // kg
    uint8_t Reserved196[12];
};

struct TBarData {
    int32_t StartNode;
    int32_t EndNode;
    uint8_t Visible;
    uint8_t Mirrored;
    uint8_t Selected[3];
    uint8_t WorkFlag;
    uint8_t Reserved14;
    uint8_t RebarState; // 255 none
    double TorsionRelease[2];
    double BendingReleaseY[2];
    double BendingReleaseZ[2];
    uint8_t TieRod;
    uint8_t Reserved65[3];
    int32_t TieRodState;
    uint8_t Tapered;
    uint8_t TaperKind;
    uint8_t Reserved74[2];
    double TaperStart; // mm
    double TaperEnd;   // mm
    int32_t MemberNumber;
    int32_t DesignType;
    int32_t InsertionPoint; // 1..9, 5 centre
    int32_t Reserved104[3];
    int32_t ConnectionKind[2]; // 0 undetermined, 1 rigid, 2 semi-rigid, 3 pinned
    int32_t LengthBasis;       // bits 0..3: negative length is a factor on the member length
    int32_t ExchangeWork[3];
    double LateralLengthPositive;
    double LateralLengthNegative;
    double EccentricityY;        // mm
    double EccentricityZ;        // mm
    double RotationAngle;        // rad
    TFixedSectionRecord Section; // its object slot is never a pointer: zero on disk and in memory
    double BucklingLengthY;
    double BucklingLengthZ;
    double LateralLength;
    double LateralFactorK;
    double LateralFactorKw;
    double AxialRelease[2];
    double ShearReleaseY[2];
    double ShearReleaseZ[2];
    double OrientationPoint[3];
    uint32_t StartConnection; // reference slots: written as they stand, never taken over on reading
    uint32_t EndConnection;
    uint32_t ConnectionLink;
};

struct TLastCCData {
    uint8_t Flag;
    uint8_t Name[256]; // short string: length byte and up to 255 characters
    uint8_t Option;
    uint8_t Reserved258[2];
    double GammaUnfavourable;
    double GammaFavourable;
    double ServiceFactor;
    double ExtraFactor;
    double Psi0;
    double Psi1;
    double Psi2;
    int32_t MovingLoadCount;
    double MovingLoadValue1;
    double MovingLoadValue2;
};

#pragma pack(pop)

static_assert(sizeof(TNodeLoadItemData) == 24);
static_assert(sizeof(TBarLoadItemData) == 36);
static_assert(sizeof(TNodeData) == 208);
static_assert(offsetof(TNodeData, ViewPlane) == 24 && offsetof(TNodeData, ViewDepth) == 72);
static_assert(offsetof(TNodeData, ScreenPoint) == 96 && offsetof(TNodeData, Visible) == 120);
static_assert(offsetof(TNodeData, NodeType) == 125 && offsetof(TNodeData, Support) == 128);
static_assert(offsetof(TNodeData, WorkCounter) == 176 && offsetof(TNodeData, OneSided) == 180);
static_assert(offsetof(TNodeData, Mass) == 188);
static_assert(sizeof(TBarData) == 626);
static_assert(offsetof(TBarData, RebarState) == 15 && offsetof(TBarData, TorsionRelease) == 16);
static_assert(offsetof(TBarData, TieRod) == 64 && offsetof(TBarData, TieRodState) == 68);
static_assert(offsetof(TBarData, Tapered) == 72 && offsetof(TBarData, TaperStart) == 76);
static_assert(offsetof(TBarData, MemberNumber) == 92 && offsetof(TBarData, InsertionPoint) == 100);
static_assert(offsetof(TBarData, ConnectionKind) == 116 && offsetof(TBarData, LengthBasis) == 124);
static_assert(offsetof(TBarData, ExchangeWork) == 128 && offsetof(TBarData, LateralLengthPositive) == 140);
static_assert(offsetof(TBarData, EccentricityY) == 156 && offsetof(TBarData, RotationAngle) == 172);
static_assert(offsetof(TBarData, Section) == 180 && offsetof(TBarData, BucklingLengthY) == 502);
static_assert(offsetof(TBarData, LateralFactorKw) == 534 && offsetof(TBarData, AxialRelease) == 542);
static_assert(offsetof(TBarData, ShearReleaseZ) == 574 && offsetof(TBarData, OrientationPoint) == 590);
static_assert(offsetof(TBarData, StartConnection) == 614 && offsetof(TBarData, ConnectionLink) == 622);
static_assert(sizeof(TLastCCData) == 336);
static_assert(offsetof(TLastCCData, Option) == 257 && offsetof(TLastCCData, GammaUnfavourable) == 260);
static_assert(offsetof(TLastCCData, Psi2) == 308 && offsetof(TLastCCData, MovingLoadCount) == 316);
static_assert(offsetof(TLastCCData, MovingLoadValue2) == 328);

// Load items: the file record and, in memory only, the link to the next item of the chain.
struct TNodeLoadItem : TNodeLoadItemData {
    TNodeLoadItem* Next = nullptr;
};
struct TBarLoadItem : TBarLoadItemData {
    TBarLoadItem* Next = nullptr;
};

// A node: its file image and, in memory only, one chain head per load group 1..50 (LoadChain[g - 1]).
// The record owns its chains.
struct TNodeRecord : TNodeData {
    std::array<TNodeLoadItem*, LoadGroupChainCount> LoadChain{};

    TNodeRecord(); // the values of a new node
    ~TNodeRecord();
    TNodeRecord(const TNodeRecord& other); // deep copy of the chains
    TNodeRecord& operator=(const TNodeRecord& other);
    TNodeData& Data() { return *this; }
    const TNodeData& Data() const { return *this; }
    void ClearChain(int32_t group); // 1..50
    void ClearChains();
};

// A bar: its file image, the chains, and (in memory only) the shared section object the bar uses.
struct TBarRecord : TBarData {
    std::array<TBarLoadItem*, LoadGroupChainCount> LoadChain{};
    TSectie* SectionObject = nullptr; // not owned: the analysis model's section list owns it

    TBarRecord(); // the values of a new bar without template (member number 0, not mirrored)
    ~TBarRecord();
    TBarRecord(const TBarRecord& other);
    TBarRecord& operator=(const TBarRecord& other);
    TBarData& Data() { return *this; }
    const TBarData& Data() const { return *this; }
    void ClearChain(int32_t group);
    void ClearChains();
};

// One load-group definition: the 336-byte file part and the three crane-runway path arrays.
struct LastCC : TLastCCData {
    std::vector<double> PathData1, PathData2, PathData3;

    LastCC(); // zeros with the default factors (1.5, 0, 1.0, 0)
    std::string GetName() const;
    void SetName(const std::string& name); // cut to 255 bytes
};

// The name a load group goes by wherever it is listed (the loads palette's list, the combination of the
// group alone and so its result series): the name of its entry of LoadGroupTable, or its number when the
// entry has none.
std::string LoadGroupDisplayName(int32_t Group);

// The tables. Index 0 is unused: node and bar numbers are 1-based.
extern TNodeRecord* NodeTable[MaxNodes + 1];
extern TBarRecord* BarTable[MaxBars + 1];
extern int32_t NodeCount;
extern int32_t BarCount;
// The copy that one level of undo swaps back.
extern TNodeRecord* UndoNodeTable[MaxNodes + 1];
extern TBarRecord* UndoBarTable[MaxBars + 1];
extern int32_t UndoNodeCount;
extern int32_t UndoBarCount;

extern LastCC LoadGroupTable[LoadGroupTableSize];
extern int32_t CurrentLoadGroup;

// Frees every node and bar record with their chains, also those of the undo tables; all counts 0.
void FreeModelTables();

// Chain helpers.
int32_t ChainLength(const TNodeLoadItem* head);
int32_t ChainLength(const TBarLoadItem* head);
void FreeChain(TNodeLoadItem*& head);
void FreeChain(TBarLoadItem*& head);
TNodeLoadItem* CopyChain(const TNodeLoadItem* head);
TBarLoadItem* CopyChain(const TBarLoadItem* head);
void AppendToChain(TNodeLoadItem*& head, const TNodeLoadItemData& item);
void AppendToChain(TBarLoadItem*& head, const TBarLoadItemData& item);

// The node and bar records of the model file, with their chains (presence bytes), in this order:
// NodeCount, BarCount, every node, every bar. Reading replaces the tables only when the whole part was
// read; a failure raises EInOutError and leaves the tables as they were.
void WriteNodesAndBars(BlockFile& F);
void ReadNodesAndBars(BlockFile& F);

// How an older file lays the node and bar records out: shorter data parts (the rest of a node stays as
// a new node has it, zero) and fewer chains (the chains of the later groups stay empty). A bar part of
// another size goes through ConvertBarImage, which receives the stored bytes in a zeroed buffer of
// sizeof(TBarData) bytes.
struct TStoredRecordLayout {
    int32_t NodeImageSize = sizeof(TNodeData);
    int32_t BarImageSize = sizeof(TBarData);
    int32_t ChainCount = LoadGroupChainCount;
    std::function<void(const uint8_t* image, TBarData& bar)> ConvertBarImage;
};
// Records read but not yet in the tables; they own their chains until InstallNodesAndBars.
struct TReadRecords {
    std::vector<std::unique_ptr<TNodeRecord>> Nodes;
    std::vector<std::unique_ptr<TBarRecord>> Bars;
};
// Reads the counts and the records without touching the tables. Counts above the table capacity or
// beyond what the file still holds raise EInOutError before anything is allocated.
TReadRecords ReadNodeAndBarRecords(BlockFile& F, const TStoredRecordLayout& layout);
// Frees the records in the tables and puts the records read in their place.
void InstallNodesAndBars(TReadRecords&& records);

// CurrentLoadGroup and the 51 load-group entries with their path arrays.
void WriteLoadGroupTable(BlockFile& F);
void ReadLoadGroupTable(BlockFile& F);
// The 51 entries of one load-group table alone (each its 336-byte part, the path count and the path
// triples). Reading fills Table only when all 51 entries were read.
void WriteLoadGroupEntries(BlockFile& F, const LastCC* table);
void ReadLoadGroupEntries(BlockFile& F, LastCC* table);
// An entry's path count and triples (the entry keeps its arrays when the read fails).
void ReadLoadGroupSeries(BlockFile& F, LastCC& entry);

// The mass of a node for the dynamic analyses: its own Mass plus, per load group the mass settings do
// not exclude, the positive sum of its point forces 'p' in Y (kN) as mass.
struct TMassSettings {
    bool Excluded[LoadGroupTableSize] = {};
    double Factor[LoadGroupTableSize] = {};
    int32_t CombinationCode = 0; // 1 and below take psi2 of the group
};
double NodeMassForDynamics(int32_t node, const TMassSettings& settings);

// Resolves a buckling or lateral length field: a value >= 0 is a length in m, a negative value -f the
// factor f on the member length (when the field's bit is set in LengthBasis) or on the bar length.
double ResolveBarLength(const TBarRecord& bar, double field, int bit, double barLength, double memberLength);

} // namespace veltrik
