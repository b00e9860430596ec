#pragma once
// The surroundings of the tests of the EA-95, CM 66 and CM 66 - AD 80 check classes: S235 with gamma 1, a
// member along x, hand-set forces of one position, and the stored block of an object written, read into a
// fresh object and written again.

#include "RolledSections.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace veltrik::test {

class CodeClassTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), FFactors);
        SteelPartialFactors[0] = SteelPartialFactors[1] = SteelPartialFactors[2] = 1.0;
    }
    void TearDown() override
    {
        std::copy(std::begin(FFactors), std::end(FFactors), SteelPartialFactors);
        CheckFixture::TearDown();
    }
    // A member of the given length (m) along x.
    int32_t Member(double length, const TFixedSectionRecord& section)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(length, 0, 0);
        return Bar(1, 2, section);
    }
    // Forces of one position in N and Nmm; the moments about y and z constant along the member unless the
    // end and middle moments are set afterwards.
    template <class Check> static void Set(Check& c, double N, double My, double Mz = 0, double Vy = 0, double Vz = 0)
    {
        c.N = N, c.My = My, c.Mz = Mz, c.Vy = Vy, c.Vz = Vz;
        c.MyStart = c.MyMid = c.MyEnd = My;
        c.MzStart = c.MzMid = c.MzEnd = Mz;
        c.PreparePosition();
    }
    // The block after the base part as written, the size of the base part in BaseSize.
    template <class Check> std::vector<uint8_t> Written(Check& c, const std::string& name, int64_t& BaseSize)
    {
        BlockFile f;
        f.OpenWrite(FFolder.File(name));
        c.SaveBaseToStream(f, 523, true);
        BaseSize = f.Position();
        f.Close();
        f.OpenWrite(FFolder.File(name));
        c.SaveToStream(f, 523, true);
        f.Close();
        return FileBytes(FFolder.File(name));
    }
    // Reads the file written by Written into Back; true when it read every byte.
    template <class Check> bool ReadBack(Check& Back, const std::string& name)
    {
        BlockFile f;
        f.OpenRead(FFolder.File(name));
        Back.LoadFromStream(f, 523);
        return f.Remaining() == 0;
    }

    std::string FFolderFile(const std::string& name) { return FFolder.File(name); }

private:
    double FFactors[3] = {};
    TTempFolder FFolder;
};

} // namespace veltrik::test
