#pragma once
// The plane structure an assistant builds: numbered nodes (x, y in metres), bars between two nodes with
// end hinges and a section number, supports with three restraints, the sections chosen in the wizard, and
// load cases and node formulas (which no assistant fills). The generator builds a new one after every
// change of an input; the preview draws it; Finish writes it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

class TAusgabeDC;

struct TKnoten {
    int32_t Nr = 0;
    float X = 0, Y = 0;
    uint8_t Selected = 0;
};

class TKnotenListe : public std::vector<TKnoten> {
public:
    // The first node numbered Nr; nullptr when there is none.
    const TKnoten* FindNode(int32_t Nr) const;
    // The drawing size of node symbols: the diagonal / 80 times the node factor.
    void SetSymbolSize(float Height, float Width);
    float SymbolSize = 0;
};

struct TStab {
    int32_t Nr = 0;
    int32_t Section = 0;                  // 1-based position in SectionList
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0; // cached by the last drawing
    uint8_t Selected = 0;
    int32_t Code = 0;
    int32_t ValueCount = 0;
    std::array<float, 20> Values{}; // Values[0] is value 1
    TColor Colour = 0;
    int32_t StartNode = 0, EndNode = 0;
    int32_t StartHinge = 0, EndHinge = 0; // 1: hinged end

    // 0 none, 1 start only, 2 end only, 3 both; SetHingeCode ignores any other code.
    int32_t GetHingeCode() const;
    void SetHingeCode(int32_t Code);
};

struct TLager {
    int32_t Node = 0;
    int32_t FixY = 0, FixX = 0, FixRot = 0;
    float SpringY = 0, SpringX = 0, SpringRot = 0;
    std::array<float, 6> Extents{};

    // 0 roller (free along x), 1 pinned, 2 horizontal restraint only, 3 clamped, any other none.
    void SetSupportKind(int32_t Kind);
};

// One section of the structure file: Id is slot "|" group "|" name as chosen in the section library.
struct TKvrQuer {
    std::string Id; // at most 40 characters
    char Code = 0;
    std::array<float, 17> Values{};
    bool Flag1 = false, Flag2 = true, Flag3 = false;
    std::string Text;   // at most 255 characters
    std::string Suffix; // at most 12 characters

    // Copies every field; Id cut to 40 characters, Suffix to 10.
    void Assign(const TKvrQuer& Source);
};

struct TKvrLastfall {
    TKvrLastfall(int32_t Number, const std::string& Name, uint8_t Option, bool Flags);
    int32_t Number;
    int32_t Count = 1;
    uint8_t Option;
    std::array<float, 4> Factors{1.35f, 1.0f, 1.35f, 1.0f};
    std::string Name;
    std::string Title;
    std::array<bool, 11> Flags{};
    std::array<bool, 2> FurtherFlags{true, false};
};

struct TFormel {
    int32_t First = 0, Second = 0;
    std::string Short; // at most 4 characters
    std::string Long;
};

class TSystem {
public:
    TKnotenListe Nodes;
    std::vector<TStab> Bars;
    std::vector<TLager> Supports;
    std::vector<TKvrQuer*> SectionList; // owned by the wizard, which keeps them across generations
    std::vector<TKvrLastfall> LoadCases;
    std::vector<TFormel> Formulas;
    // The member group of each bar number; entry 0 is not used.
    std::vector<int32_t> MemberGroups;

    void AddNode(int32_t Nr, float X, float Y);
    // Node Nr at (X, Y) in metres, kept in single precision as the node table holds it.
    void AddNode(int32_t Nr, double X, double Y) { AddNode(Nr, static_cast<float>(X), static_cast<float>(Y)); }
    TStab& AddBar(int32_t Nr, int32_t StartNode, int32_t EndNode, int32_t Section, int32_t Group);
    TLager& AddSupport(int32_t Node, int32_t Kind);

    // The sections of the wizard's slots, in slot order, only when every slot has one chosen: a structure
    // with some bars of no section would not analyse.
    void AddSectionsWhenAllChosen(TKvrQuer* Slots, size_t Count);
    // The number of the first bar whose two ends lie at one place (an input of zero length), 0 when none.
    int32_t FirstZeroLengthBar() const;

    // Starts from -100000 / 100000 and widens over every node.
    void GetExtents(float& MaxX, float& MinX, float& MaxY, float& MinY) const;
    void Draw(TAusgabeDC& Device, bool ShowBarNumbers, uint8_t SelectionMask, bool ShowNodeNumbers);
    // The preview: the extents with 10 % margins fitted into the box, then Draw without numbers.
    void DrawPreview(TAusgabeDC& Device, class ICanvas& Canvas, int32_t Width, int32_t Height);
};

// Drawing settings: the node-symbol factor, the bar line width (hundredths of a metre at the drawing's
// scale) and whether bar numbers stand on silver.
extern float FaktKnoten;
extern float SysBreite;
extern bool StNrGrau;

void DrawBar(TStab& Bar, TAusgabeDC& Device, const TKnotenListe& Nodes, uint8_t SelectionMask, bool Dashed,
             bool ShowNumber);
void DrawNode(TKnoten& Node, TAusgabeDC& Device, bool Selected, bool ShowNumber, float Size);
void DrawSupport(TLager& Support, TAusgabeDC& Device, const TKnotenListe& Nodes, bool Selected, float Size,
                 const std::vector<TStab>& Bars);

// The structure the running assistant builds.
TSystem& SystemModel();

// The combination written under "[Überlagerung]": number -1, every flag set.
TKvrLastfall& CombinationCase();

} // namespace veltrik
