#pragma once
// A portal knee worked by hand for the connection link: column bar 1 fixed at its foot, a 3 m beam
// cantilevering from the knee with 10 kN at its tip (30 kNm at the knee, 10 kN shear in the beam, the
// column carrying the 10 kN down), and ultimate combinations that scale that load case.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConnectionLibraryFixtures.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "base/LanguageTable.h"
#include "connections/link/ConnectionLink.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"

namespace veltrik::test {

class ConnectionLinkFixture : public ConnectionLibraryFixture {
public:
    void SetUp() override
    {
        ConnectionLibraryFixture::SetUp();
        // The messages are asserted by their English wording.
        FOldTable = LanguageTableFileName;
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        FOldLanguageOfFixture = CurrentLanguage;
        CurrentLanguage = lngEnglish;
        ModelResults = std::make_shared<TResultaten>();
        CurrentCombinaties->StaticCombinations.clear();
    }
    void TearDown() override
    {
        ModelResults.reset();
        CurrentLanguage = FOldLanguageOfFixture;
        LanguageTableFileName = FOldTable;
        LoadLanguageTable();
        ConnectionLibraryFixture::TearDown();
    }

    struct TKneeModel {
        int32_t Foot = 0, Knee = 0, Tip = 0, Column = 0, Beam = 0;
    };
    // The knee: foot (0,0) fixed in every direction, knee (0,4), tip (3,4).
    static TKneeModel BuildKnee(double x = 0)
    {
        TKneeModel m;
        m.Foot = Node(x, 0);
        m.Knee = Node(x, 4);
        m.Tip = Node(x + 3, 4);
        m.Column = Bar(m.Foot, m.Knee, HEB200);
        m.Beam = Bar(m.Knee, m.Tip, IPE300);
        for (int d = 0; d < 6; ++d)
            Support(m.Foot, d);
        return m;
    }

    // One combination per factor on the tip load: name, kind, the factor. Every bar of the model that
    // is a column (vertical) gets N = -10 f and My = 30 f; every other bar My = -30 f and Vz = 10 f, at
    // every station (the knee moment, the tip load as shear; hand statics).
    struct TComb {
        std::string Name;
        double Factor;
        CombinationKind Kind = ckUltimate;
    };
    static void SetCombinations(const std::vector<TComb>& combs)
    {
        CurrentCombinaties->StaticCombinations.clear();
        ModelResults->CombinationResults().SetCount(static_cast<int32_t>(combs.size()), true);
        for (size_t k = 0; k < combs.size(); ++k) {
            auto c = std::make_unique<TCombinatie>();
            TCombinaties::ResetCombination(*c);
            c->Name = combs[k].Name;
            c->Kind = combs[k].Kind;
            c->LimitState = lsFundamental;
            CurrentCombinaties->StaticCombinations.push_back(std::move(c));
            auto series = std::make_unique<TResultatenReeks>(combs[k].Name, false);
            series->SetBarCount(BarCount);
            for (int32_t b = 1; b <= BarCount; ++b) {
                const bool column = NodeTable[BarTable[b]->StartNode]->X == NodeTable[BarTable[b]->EndNode]->X;
                auto r = std::make_unique<TResultatenStaaf>();
                for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                    const double f = combs[k].Factor;
                    r->Set(brqN, s, column ? -10 * f : 0);
                    r->Set(brqMy, s, column ? 30 * f : -30 * f);
                    r->Set(brqVz, s, column ? 0 : 10 * f);
                }
                series->SetBar(b, std::move(r));
            }
            ModelResults->CombinationResults().SetSeries(static_cast<int32_t>(k) + 1, std::move(series));
        }
    }

    // The link built from the selected bars.
    static std::unique_ptr<TConnectionLink> Link(const std::vector<int32_t>& bars)
    {
        auto link = std::make_unique<TConnectionLink>();
        for (int32_t b : bars)
            link->AddBar(b);
        return link;
    }
    // The knee under ULS 1.2 and 1.5, its two bars linked, with the rigid knee (the second proposal)
    // chosen for the knee's element: K, L and Row.
    void LinkTheKnee()
    {
        K = BuildKnee();
        SetCombinations({{"ULS 1.2", 1.2}, {"ULS 1.5", 1.5}});
        L = Link({K.Column, K.Beam});
        ASSERT_TRUE(L->BuildNodeGroups() && L->BuildElementList());
        Row = ElementAt(*L, K.Knee);
        ASSERT_GE(Row, 0);
        L->Elements[static_cast<size_t>(Row)].CurrentJoint = 1;
    }
    ElementListeFinal& E() { return L->Elements[static_cast<size_t>(Row)]; }
    TKneeModel K;
    std::unique_ptr<TConnectionLink> L;
    int Row = -1;

    // The element whose first place is Node; -1 when none.
    static int ElementAt(const TConnectionLink& link, int32_t node)
    {
        for (size_t r = 0; r < link.Elements.size(); ++r)
            for (const auto& p : link.Elements[r].Places)
                if (p.NodeNumber == node)
                    return static_cast<int>(r);
        return -1;
    }

private:
    std::string FOldTable;
    int FOldLanguageOfFixture = 1;
};

} // namespace veltrik::test
