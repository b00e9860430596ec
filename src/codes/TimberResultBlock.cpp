#include "codes/TimberResultBlock.h"

#include "model/ByteImage.h"
#include "model/ModelBlockSettings.h"

namespace veltrik {

TTimberDesignState TimberDesign;

namespace {

// The image holds the groups in order, each as ratio (six-byte real), station and combination (int32) and
// its values (six-byte reals), with no gaps: 9 x 14 + 65 x 6 = 516 bytes.
size_t GroupImageSize(int g)
{
    return 6 + 4 + 4 + 6 * static_cast<size_t>(TimberGroupValueCount[g]);
}

} // namespace

TTimberResultRecordImage TimberResultRecordImage(const TTimberResultBlock& Block)
{
    TTimberResultRecordImage image{};
    size_t at = 0;
    for (int g = 0; g < TimberGroupCount; ++g) {
        const TTimberCheckGroup& group = Block.Group[g];
        byteimage::PutReal48(image, at, group.Ratio.Stored());
        byteimage::Put(image, at + 6, group.Station);
        byteimage::Put(image, at + 10, group.Combination);
        for (int k = 0; k < TimberGroupValueCount[g]; ++k)
            byteimage::PutReal48(image, at + 14 + 6 * k, group.Value[k].Stored());
        at += GroupImageSize(g);
    }
    return image;
}

void ReadTimberResultRecordImage(const TTimberResultRecordImage& Image, size_t Size, TTimberResultBlock& Block)
{
    size_t at = 0;
    for (int g = 0; g < TimberGroupCount; ++g) {
        TTimberCheckGroup& group = Block.Group[g];
        group.Ratio.SetStored(byteimage::GetReal48(Image, at));
        group.Station = byteimage::Get<int32_t>(Image, at + 6);
        group.Combination = byteimage::Get<int32_t>(Image, at + 10);
        for (int k = 0; k < TimberGroupValueCount[g]; ++k) {
            const size_t offset = at + 14 + 6 * k;
            if (offset + 6 <= Size)
                group.Value[k].SetStored(byteimage::GetReal48(Image, offset));
        }
        at += GroupImageSize(g);
    }
    if (Size >= TimberResultRecordSize)
        return;
    using namespace timber;
    TTimberCheckGroup& ltb = Block.Group[tgLateralTorsional];
    const TTimberCheckGroup& buckling = Block.Group[tgFlexuralBuckling];
    ltb.Value[vLtbA] = buckling.Value[vBuckA];
    ltb.Value[vLtbN] = buckling.Value[vBuckNc];
    ltb.Value[vLtbNcRd] = buckling.Value[vBuckNcRd];
    ltb.Value[vLtbKcZ] = buckling.Value[vBuckKcZ];
}

TTimberSettings TimberSettings()
{
    const auto& t = MemberDesignSettings.Timber;
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]};
}

TTimberDesignStrengths ComputeTimberDesignStrengths(const TTimberSettings& s)
{
    const auto design = [&s](double fk) { return fk / s.GammaM * s.Kmod; };
    return {design(s.Ft0k), design(s.Fc0k), design(s.Fmk), design(s.Fvk)};
}

void ResetTimberDesignState()
{
    TimberDesign = TTimberDesignState{};
}

void ResetTimberCheckBlock()
{
    TimberDesign.TimberWorkBlock = TTimberResultBlock{};
}

TTimberResultBlock* TimberBlockOf(int32_t Bar)
{
    if (!TimberDesign.TimberResultTable || Bar < 1 || Bar > TimberResultTableSize)
        return nullptr;
    return (*TimberDesign.TimberResultTable)[Bar].get();
}

} // namespace veltrik
