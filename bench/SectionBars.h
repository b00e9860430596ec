#pragma once
// A bar of the structure tables with a section given by shape and dimensions, for the benchmarks that
// build their models bar by bar.

#include <cstdint>
#include <initializer_list>

#include "model/StructureTables.h"
#include "model/TSectie.h"

namespace veltrik::bench {

inline int32_t SectionBar(int32_t a, int32_t b, int16_t shape, std::initializer_list<double> dims)
{
    TSectie section;
    section.SetShape(shape);
    int k = 1;
    for (double d : dims)
        section.SetDimension(k++, d);
    auto* bar = new TBarRecord();
    bar->StartNode = a;
    bar->EndNode = b;
    bar->Section = section.ToFixedRecord();
    BarTable[++BarCount] = bar;
    return BarCount;
}

} // namespace veltrik::bench
