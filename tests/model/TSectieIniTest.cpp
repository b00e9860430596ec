#include "model/TSectie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/TMyIniFile.h"
#include "model/TDarerozoruvivu.h"
#include "platform/Folders.h"

namespace veltrik {
namespace {

class TSectieIni : public testing::Test {
protected:
    TMyIniFile& Ini(const std::string& text)
    {
        const std::string path = Folder.File("sections.ini");
        std::ofstream(path) << text;
        FIni = std::make_unique<TMyIniFile>(path);
        return *FIni;
    }
    test::TTempFolder Folder;

private:
    std::unique_ptr<TMyIniFile> FIni;
};

TEST_F(TSectieIni, EmptySectionGivesTheDefaultsOfTheKeys)
{
    TSectie s;
    s.SetName("before");
    s.SetIy(5);
    s.ReadFromIni("S", Ini("[S]\n[Other]\nShape=4\n"));
    EXPECT_EQ(s.GetName(), "");
    EXPECT_EQ(s.GetShape(), 0);
    EXPECT_EQ(s.GetSteelGrade(), 0);
    EXPECT_TRUE(s.GetMajor());
    EXPECT_EQ(s.GetAlphaY(), -1);
    EXPECT_EQ(s.GetAlphaZ(), -1);
    EXPECT_EQ(s.GetThicknessForFy(), -1);
    EXPECT_EQ(s.GetIy(), 0);
    EXPECT_EQ(s.GetOutlinePointCount(), 0);
    EXPECT_EQ(s.GetMaterial().GetName(), "");
    EXPECT_EQ(s.GetMaterial().GetKind(), 0);
    EXPECT_EQ(s.GetMaterial().GetValue(1), 0);
}

TEST_F(TSectieIni, FullDefinitionWithPartsOldValuesAndMaterial)
{
    const char* text = "[S]\n"
                       "Group=@S@\nSection=Built-up\nCompute=1\nShape=12\nSize 1=12.5\nSize 10=3\n"
                       "A=4200.5\nSteel=2\nIY=123456.75\nIW=9\nMaterial=S235\nMaterialValue1=210000\n"
                       "MaterialType=1\nFlow=235\nColor=255\n"
                       "PolygonLength=3\nPolygon 1 X=0\nPolygon 1 Y=0\nPolygon 2 X=100\nPolygon 2 Y=0\n"
                       "Polygon 3 X=50\nPolygon 3 Y=80.25\nPolygonIsMade=1\nAngle=90\nMirrored=1\n"
                       "Ys=50\nMajor=0\nOffsetX=1.5\nLengthConnected=2\nLibraryName=lib\nzsa=7\nWPlKsi=8\n"
                       "OldValuesExist=1\nverplKlY=4\nAceffC=3000\nalphaY=0.21\nDiktevoorFy=12\n"
                       "ImperfectieFactor=0.34\nverplKlN=3\n"
                       "[S Connection 1]\nSection=plate\nShape=1\nLengthConnected=1\n"
                       "[S Connection 1 Connection 1]\nSection=stiffener\n"
                       "[S Connection 2]\nSection=hole\nMaterial=_S235\n"
                       "[SMAT]\nName=S355\nmtype=1\nFlow=355\n"
                       "[S Old values]\nSection=before\n";
    TSectie s;
    s.SetConnectedSectionCount(1); // parts already there stay
    s.SetConnectedSection(1, std::make_unique<TSectie>());
    s.ReadFromIni("S", Ini(text));
    EXPECT_EQ(s.GetGroupName(), "@S@");
    EXPECT_EQ(s.GetName(), "Built-up");
    EXPECT_TRUE(s.GetCompute());
    EXPECT_EQ(s.GetShape(), 12);
    EXPECT_EQ(s.GetDimension(1), 12.5);
    EXPECT_EQ(s.GetDimension(10), 3);
    EXPECT_EQ(s.GetArea(), 4200.5);
    EXPECT_EQ(s.GetSteelGrade(), 2);
    EXPECT_EQ(s.GetIy(), 123456.75);
    ASSERT_EQ(s.GetOutlinePointCount(), 3);
    EXPECT_EQ(s.GetOutline()[2], (TPolygonPoint{50, 80.25}));
    EXPECT_TRUE(s.GetOutlineMade());
    EXPECT_EQ(s.GetAngle(), 90);
    EXPECT_FALSE(s.GetMajor());
    EXPECT_EQ(s.GetZsa(), 7);
    EXPECT_EQ(s.GetWPlKsi(), 8);
    EXPECT_EQ(s.GetLibraryName(), "lib");
    ASSERT_EQ(s.GetConnectedSectionCount(), 3);
    EXPECT_EQ(s.GetConnectedSection(2)->GetName(), "plate");
    ASSERT_EQ(s.GetConnectedSection(2)->GetConnectedSectionCount(), 1);
    EXPECT_EQ(s.GetConnectedSection(2)->GetConnectedSection(1)->GetName(), "stiffener");
    EXPECT_EQ(s.GetConnectedSection(3)->GetMaterial().GetName(), "_S235");
    // The full material replaces the material keys; its absent keys take their own defaults.
    EXPECT_EQ(s.GetMaterial().GetName(), "S355");
    EXPECT_EQ(s.GetMaterial().GetYieldStress(), 355);
    EXPECT_EQ(s.GetMaterial().GetStrength(), 360);
    EXPECT_EQ(s.GetMaterial().GetValue(3), 0.000008);
    EXPECT_EQ(s.GetMaterial().GetColor(), 0xFFFF00);
    ASSERT_NE(s.GetOldValues(), nullptr);
    EXPECT_EQ(s.GetOldValues()->GetName(), "before");
    EXPECT_EQ(s.GetOldValues()->GetMaterial().GetColor(), 0xFFFF00); // unnamed: the section's colour
    EXPECT_EQ(s.GetImposedClassY(), 4);
    EXPECT_EQ(s.GetAceffC(), 3000);
    EXPECT_EQ(s.GetAlphaY(), 0.21);
    EXPECT_EQ(s.GetAlphaZ(), -1);
    EXPECT_EQ(s.GetThicknessForFy(), 12);
    EXPECT_EQ(s.GetImperfectionFactor(), 0.34);
    EXPECT_EQ(s.GetImposedClassN(), 3);
}

TEST_F(TSectieIni, MaterialSectionWithoutANameKeepsTheMaterialKeys)
{
    TSectie s;
    s.ReadFromIni("S", Ini("[S]\nMaterial=C30/37\nMaterialType=2\nFlow=30\n[SMAT]\nName=\nFlow=99\n"));
    EXPECT_EQ(s.GetMaterial().GetName(), "C30/37");
    EXPECT_EQ(s.GetMaterial().GetKind(), 2);
    EXPECT_EQ(s.GetMaterial().GetYieldStress(), 30);
}

TEST_F(TSectieIni, NoOldValuesFreesThem)
{
    TSectie s;
    s.SetOldValues(std::make_unique<TSectie>());
    s.ReadFromIni("S", Ini("[S]\nOldValuesExist=0\n"));
    EXPECT_EQ(s.GetOldValues(), nullptr);
}

TEST_F(TSectieIni, CountsAreBoundedByTheText)
{
    TSectie s;
    EXPECT_THROW(s.ReadFromIni("S", Ini("[S]\nPolygonLength=2000000000\n")), EInOutError);
    EXPECT_THROW(s.ReadFromIni("S", Ini("[S]\nLengthConnected=100000\n")), EInOutError);
    s.ReadFromIni("S", Ini("[S]\nPolygonLength=-3\n"));
    EXPECT_EQ(s.GetOutlinePointCount(), 0);
}

size_t WorkingFiles()
{
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(UserTempFolder()))
        if (entry.path().filename().string().rfind("SectionXML", 0) == 0)
            ++n;
    return n;
}

TEST(TSectieIniText, TabSeparatedDefinitionGivesTheShapeAndDimensionsItNames)
{
    const size_t before = WorkingFiles();
    TSectie s;
    s.ReadFromIniText("[Section 1]\tShape=1");
    EXPECT_EQ(s.GetShape(), 1);
    s.ReadFromIniText("[Section 1]\tShape=4\tSize 1=150\tSize 2=300\tSize 3=7.1\tSize 4=10.7\tSize 5=12.5");
    EXPECT_EQ(s.GetShape(), 4);
    EXPECT_EQ(s.GetDimension(1), 150);
    EXPECT_EQ(s.GetDimension(2), 300);
    EXPECT_EQ(s.GetDimension(3), 7.1);
    EXPECT_EQ(s.GetDimension(5), 12.5);
    s.ReadFromIniText("");
    EXPECT_EQ(s.GetShape(), 0);
    EXPECT_EQ(WorkingFiles(), before); // the working file is gone
}

} // namespace
} // namespace veltrik
