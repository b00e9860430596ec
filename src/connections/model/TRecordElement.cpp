#include "connections/model/TRecordElement.h"

#include "base/BlockFile.h"
#include "connections/model/ConnectionStream.h"
#include "connections/model/TBolts.h"
#include "connections/model/TMemberLoads.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"

namespace veltrik {

TElementFields& TElementFields::Add(TElementField::TKind kind, void* target, int32_t from) {
    TElementField f;
    f.Kind = kind;
    f.Target = target;
    f.From = from;
    List.push_back(f);
    return *this;
}

TElementFields& TElementFields::Older(double v) {
    List.back().HasOlder = true;
    List.back().OlderNumber = v;
    return *this;
}

TElementFields& TElementFields::OlderText(const char* v) {
    List.back().HasOlder = true;
    List.back().OlderText = v;
    return *this;
}

TElementFields TRecordElement::Fields() const {
    TElementFields fields;
    // Describe only names the members; it changes nothing.
    const_cast<TRecordElement*>(this)->Describe(fields);
    return fields;
}

void WriteElementFields(BlockFile& F, const TElementFields& fields) {
    for (const TElementField& f : fields.List) {
        switch (f.Kind) {
        case TElementField::Text: WriteStringToFile(F, *static_cast<std::string*>(f.Target)); break;
        case TElementField::Double: WriteDoubleToFile(F, *static_cast<double*>(f.Target)); break;
        case TElementField::Int: WriteIntegerToFile(F, *static_cast<int32_t*>(f.Target)); break;
        case TElementField::Bool: WriteBooleanToFile(F, *static_cast<bool*>(f.Target)); break;
        case TElementField::Material: static_cast<TMateriaal*>(f.Target)->WriteToFile(F); break;
        case TElementField::Section: static_cast<TSectie*>(f.Target)->WriteToFile(F); break;
        case TElementField::Bolts: static_cast<TGroupeBoulon*>(f.Target)->WriteToStream(F); break;
        case TElementField::Welds: static_cast<TGroupeSoudure*>(f.Target)->WriteToStream(F); break;
        case TElementField::Nut: static_cast<TEcrou*>(f.Target)->WriteToStream(F); break;
        }
    }
}

void TRecordElement::WriteToStream(BlockFile& F) const {
    GuardedJointWrite(ClassName(), [&] {
        WriteIntegerToFile(F, Version());
        WriteElementFields(F, Fields());
    });
}

namespace {

void SetOlderValue(const TElementField& f) {
    switch (f.Kind) {
    case TElementField::Text: *static_cast<std::string*>(f.Target) = f.OlderText; break;
    case TElementField::Double: *static_cast<double*>(f.Target) = f.OlderNumber; break;
    case TElementField::Int: *static_cast<int32_t*>(f.Target) = static_cast<int32_t>(f.OlderNumber); break;
    case TElementField::Bool: *static_cast<bool*>(f.Target) = f.OlderNumber != 0; break;
    default: break; // owned parts keep what they were created with
    }
}

} // namespace

void ReadElementFields(bool& OK, BlockFile& F, int32_t version, const TElementFields& fields) {
    for (const TElementField& f : fields.List) {
        if (version < f.From) {
            if (f.HasOlder)
                SetOlderValue(f);
            continue;
        }
        switch (f.Kind) {
        case TElementField::Text: ReadStringFromFile(F, *static_cast<std::string*>(f.Target)); break;
        case TElementField::Double: ReadDoubleFromFile(F, *static_cast<double*>(f.Target)); break;
        case TElementField::Int: ReadIntegerFromFile(F, *static_cast<int32_t*>(f.Target)); break;
        case TElementField::Bool: ReadBooleanFromFile(F, *static_cast<bool*>(f.Target)); break;
        case TElementField::Material: static_cast<TMateriaal*>(f.Target)->ReadFromFile(F); break;
        case TElementField::Section: static_cast<TSectie*>(f.Target)->ReadFromFile(F); break;
        case TElementField::Bolts: static_cast<TGroupeBoulon*>(f.Target)->ReadFromStream(OK, F); break;
        case TElementField::Welds: static_cast<TGroupeSoudure*>(f.Target)->ReadFromStream(OK, F); break;
        case TElementField::Nut: static_cast<TEcrou*>(f.Target)->ReadFromStream(OK, F); break;
        }
        StopIfFailed(OK);
    }
}

void TRecordElement::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, ClassName(), ReadFailureText(), [&] {
        const int32_t v = ReadJointVersion(F, Version());
        ReadElementFields(OK, F, v, Fields());
        AfterRead(v);
    });
}

void CopyElementFields(const TElementFields& to, const TElementFields& from) {
    for (size_t i = 0; i < to.List.size() && i < from.List.size(); ++i) {
        void* t = to.List[i].Target;
        const void* s = from.List[i].Target;
        switch (to.List[i].Kind) {
        case TElementField::Text: *static_cast<std::string*>(t) = *static_cast<const std::string*>(s); break;
        case TElementField::Double: *static_cast<double*>(t) = *static_cast<const double*>(s); break;
        case TElementField::Int: *static_cast<int32_t*>(t) = *static_cast<const int32_t*>(s); break;
        case TElementField::Bool: *static_cast<bool*>(t) = *static_cast<const bool*>(s); break;
        case TElementField::Material: static_cast<TMateriaal*>(t)->Assign(*static_cast<const TMateriaal*>(s)); break;
        case TElementField::Section: static_cast<TSectie*>(t)->Assign(static_cast<const TSectie*>(s)); break;
        case TElementField::Bolts:
            static_cast<TGroupeBoulon*>(t)->Assign(*static_cast<const TGroupeBoulon*>(s));
            break;
        case TElementField::Welds:
            static_cast<TGroupeSoudure*>(t)->Assign(*static_cast<const TGroupeSoudure*>(s));
            break;
        case TElementField::Nut: static_cast<TEcrou*>(t)->Assign(*static_cast<const TEcrou*>(s)); break;
        }
    }
}

void TRecordElement::AssignElement(const TConnectionElement& source) {
    auto copy = [&] { CopyElementFields(Fields(), static_cast<const TRecordElement&>(source).Fields()); };
    if (AssignGuarded())
        GuardedJointAssign(ClassName(), copy);
    else
        copy();
}

} // namespace veltrik
