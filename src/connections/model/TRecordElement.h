#pragma once
// The plates and stiffeners of a member are records of plain fields and owned parts, each field stored
// from some version on and given a value of its own when an older record lacks it. A class lists its
// fields once, in stream order; writing, reading and copying all run over that one list.

#include <memory>
#include <string>
#include <vector>

#include "connections/model/TConnectionElement.h"

namespace veltrik {

class BlockFile;
class TEcrou;
class TGroupeBoulon;
class TGroupeSoudure;
class TMateriaal;
class TSectie;

// One field of an element record.
struct TElementField {
    enum TKind { Text, Double, Int, Bool, Material, Section, Bolts, Welds, Nut };
    TKind Kind;
    void* Target;
    int32_t From = 0;         // first version that stores the field
    bool HasOlder = false;    // an older record sets OlderNumber / OlderText instead of keeping the value
    double OlderNumber = 0;
    std::string OlderText;
};

class TElementFields {
public:
    TElementFields& Text(std::string& v, int32_t from = 0) { return Add(TElementField::Text, &v, from); }
    TElementFields& Double(double& v, int32_t from = 0) { return Add(TElementField::Double, &v, from); }
    TElementFields& Int(int32_t& v, int32_t from = 0) { return Add(TElementField::Int, &v, from); }
    TElementFields& Bool(bool& v, int32_t from = 0) { return Add(TElementField::Bool, &v, from); }
    TElementFields& Material(TMateriaal& v) { return Add(TElementField::Material, &v, 0); }
    TElementFields& Section(TSectie& v) { return Add(TElementField::Section, &v, 0); }
    TElementFields& Bolts(TGroupeBoulon& v) { return Add(TElementField::Bolts, &v, 0); }
    TElementFields& Welds(TGroupeSoudure& v, int32_t from = 0) { return Add(TElementField::Welds, &v, from); }
    TElementFields& Nut(TEcrou& v) { return Add(TElementField::Nut, &v, 0); }
    // The value the last field takes when the record is older than its first version.
    TElementFields& Older(double v);
    TElementFields& OlderText(const char* v);

    std::vector<TElementField> List;

private:
    TElementFields& Add(TElementField::TKind kind, void* target, int32_t from);
};

// The fields after the version: written all, read as far as the stored version holds them, copied from
// the same list of another object of the class.
void WriteElementFields(BlockFile& F, const TElementFields& fields);
void ReadElementFields(bool& OK, BlockFile& F, int32_t version, const TElementFields& fields);
void CopyElementFields(const TElementFields& to, const TElementFields& from);

// An element written, read and copied through its field list.
class TRecordElement : public TConnectionElement {
public:
    explicit TRecordElement(TBarre* owner = nullptr) : FOwner(owner) {}
    TBarre* GetOwner() const { return FOwner; }

    void WriteToStream(BlockFile& F) const override;
    void ReadFromStream(bool& OK, BlockFile& F) override;
    void AssignElement(const TConnectionElement& source) override;

protected:
    virtual int32_t Version() const = 0;
    virtual void Describe(TElementFields& fields) = 0;
    // Values derived after reading a record of the given stored version.
    virtual void AfterRead(int32_t /*version*/) {}
    // False for the classes whose copy lets a failure pass to the caller.
    virtual bool AssignGuarded() const { return true; }
    // The text before the class name when a read fails.
    virtual const char* ReadFailureText() const { return "Problem to read in file "; }

private:
    TElementFields Fields() const;
    TBarre* FOwner;
};

} // namespace veltrik
