#include "connections/exchange/TDLL_ConnectionResults.h"

#include <array>

#include "connections/exchange/TDLL_BoltGroup.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

using R = TDLL_ConnectionResults;

// The scalar results in element order: the floats and the two classes.
struct TResultField {
    const char* Name;
    double R::*Real;
    int32_t R::*Integer;
};
const std::array<TResultField, 13> kResultFields{{
    {"ResultsType", nullptr, &R::ResultsType},
    {"ElasticStiffnessWithPositiveMoment", &R::ElasticStiffnessWithPositiveMoment, nullptr},
    {"ElasticStiffnessWithNegativeMoment", &R::ElasticStiffnessWithNegativeMoment, nullptr},
    {"PlasticStiffnessWithPositiveMoment", &R::PlasticStiffnessWithPositiveMoment, nullptr},
    {"PlasticStiffnessWithNegativeMoment", &R::PlasticStiffnessWithNegativeMoment, nullptr},
    {"StiffnessClassificationWithPositiveMoment", nullptr, &R::StiffnessClassificationWithPositiveMoment},
    {"StiffnessClassificationWithNegativeMoment", nullptr, &R::StiffnessClassificationWithNegativeMoment},
    {"Mpos", &R::Mpos, nullptr},
    {"Mneg", &R::Mneg, nullptr},
    {"Vpos", &R::Vpos, nullptr},
    {"VNeg", &R::VNeg, nullptr},
    {"NPos", &R::NPos, nullptr},
    {"NNeg", &R::NNeg, nullptr},
}};

} // namespace

double TDLL_ConnectionResults::MNTableN(int32_t I) const
{
    return I >= 0 && I < MNTableCount() ? MNTable[static_cast<size_t>(I)].N : 0;
}

double TDLL_ConnectionResults::MNTableM(int32_t I) const
{
    return I >= 0 && I < MNTableCount() ? MNTable[static_cast<size_t>(I)].M : 0;
}

int32_t TDLL_ConnectionResults::LoadConfiguration(int32_t I) const
{
    return I >= 0 && I < HollowLoadCount() ? HollowSectionForces[static_cast<size_t>(I)].LoadConfiguration : -1;
}

double TDLL_ConnectionResults::NormalForceOnDiagonal(int32_t Configuration, int32_t Diagonal) const
{
    for (const THollowSectionForces& entry : HollowSectionForces) {
        if (entry.LoadConfiguration != Configuration)
            continue;
        const auto& forces = entry.NormalForceOnEachDiagonal;
        return Diagonal >= 0 && static_cast<size_t>(Diagonal) < forces.size() ? forces[static_cast<size_t>(Diagonal)]
                                                                              : 0;
    }
    return 0;
}

void TDLL_ConnectionResults::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        for (const TResultField& f : kResultFields) {
            if (f.Real)
                AddXmlFloat(Node, f.Name, this->*f.Real);
            else
                AddXmlInteger(Node, f.Name, this->*f.Integer);
        }
        if (!MNTable.empty()) {
            pugi::xml_node table = AddXmlChild(Node, "MNTableForColumnBase");
            for (size_t i = 0; i < MNTable.size(); ++i) {
                pugi::xml_node load = AddXmlChild(table, "Load", static_cast<int>(i));
                AddXmlFloat(load, "N", MNTable[i].N);
                AddXmlFloat(load, "M", MNTable[i].M);
            }
        }
        if (!HollowSectionForces.empty()) {
            pugi::xml_node list = AddXmlChild(Node, "NForConnectionWithHollowSections");
            for (size_t i = 0; i < HollowSectionForces.size(); ++i) {
                const THollowSectionForces& entry = HollowSectionForces[i];
                pugi::xml_node e = AddXmlChild(list, "NormalForcesOnConnectionWithHollowSections", static_cast<int>(i));
                AddXmlInteger(e, "LoadConfiguration", entry.LoadConfiguration);
                pugi::xml_node forces = AddXmlChild(e, "NormalForceOnEachDiagonal");
                for (size_t j = 0; j < entry.NormalForceOnEachDiagonal.size(); ++j)
                    AddXmlFloat(forces, "N", entry.NormalForceOnEachDiagonal[j], static_cast<int>(j));
            }
        }
    } catch (const std::exception&) {
        ShowExchangeWriteProblem("TDLL_ConnectionResults");
    }
}

void TDLL_ConnectionResults::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        Clear();
        for (const TResultField& f : kResultFields) {
            if (f.Real)
                this->*f.Real = ReadXmlReal(Node, f.Name, 0);
            else
                this->*f.Integer = ReadXmlInteger(Node, f.Name, 0);
        }
        bool found = false;
        const pugi::xml_node table = FindXmlChild(Node, "MNTableForColumnBase", found);
        if (found) {
            for (pugi::xml_node load = table.first_child(); load; load = load.next_sibling())
                if (load.type() == pugi::node_element)
                    MNTable.push_back({ReadXmlReal(load, "N", 0), ReadXmlReal(load, "M", 0)});
        }
        const pugi::xml_node list = FindXmlChild(Node, "NForConnectionWithHollowSections", found);
        if (!found)
            return;
        for (pugi::xml_node e = list.first_child(); e; e = e.next_sibling()) {
            if (e.type() != pugi::node_element)
                continue;
            THollowSectionForces entry;
            entry.LoadConfiguration = ReadXmlInteger(e, "LoadConfiguration", -1);
            bool hasForces = false;
            const pugi::xml_node forces = FindXmlChild(e, "NormalForceOnEachDiagonal", hasForces);
            if (hasForces) {
                int index = 0;
                for (pugi::xml_node n = forces.first_child(); n; n = n.next_sibling())
                    if (n.type() == pugi::node_element)
                        entry.NormalForceOnEachDiagonal.push_back(ReadXmlReal(forces, "", 0, index++));
            }
            HollowSectionForces.push_back(std::move(entry));
        }
    } catch (const std::exception&) {
        ShowExchangeReadProblem("TDLL_ConnectionResults");
    }
}

} // namespace veltrik
