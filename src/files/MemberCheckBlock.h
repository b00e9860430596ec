#pragma once
// The member-check results of the model block, behind the member-check flag: per checkable steel bar its
// check object and 176 station values, then the result record of every checkable steel bar; then the
// timber objects and records. The reader builds everything aside and the caller installs it only once the
// whole block was read, so a failed read leaves the live design results as they were.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "codes/TimberResultBlock.h"

namespace veltrik {

class BlockFile;

// Station values stored per steel bar: four series of 11 stations in each of four groups.
constexpr int MemberCheckStationValueCount = 176;
// Station values stored per timber bar: five series of 11 stations (TimberCheckEC5.h names them).
constexpr int TimberStationValueCount = 55;

struct TReadMemberChecks {
    struct TBarValues {
        int32_t Bar = 0;
        std::array<double, MemberCheckStationValueCount> Values{};
        bool Short = false; // a block before version 518: only the section and stability ratios
    };
    std::vector<std::unique_ptr<TCheckNorm>> Objects;
    std::vector<TBarValues> StationValues;
    std::unique_ptr<TSteelResultTable> ResultTable;
    struct TTimberValues {
        int32_t Bar = 0;
        std::array<double, TimberStationValueCount> Values{};
    };
    std::vector<TTimberValues> TimberStationValues;
    std::unique_ptr<TTimberResultTable> TimberTable;
};

// Whether element Element of a steel bar's BarResultBlocks block is among the 176 station values the model
// block stores with the bar: what a check keeps there survives a save and a reopen.
bool IsStoredMemberCheckElement(int32_t Element);

// Whether the live design results can be written: every checkable steel bar has a check object of the
// class in force, and every timber bar a timber check object.
bool MemberCheckDataWritable();
// The data behind the flag (the caller wrote the flag and checked MemberCheckDataWritable).
void WriteMemberCheckData(BlockFile& F);
// Reads the data behind the flag of a block of version Version into Data. Raises EModelBlockError for data
// that cannot be read (a check class the class table cannot make).
void ReadMemberCheckData(BlockFile& F, int32_t Version, TReadMemberChecks& Data);
// Makes Data the live design results: the check objects, the result table and the station values (into
// the work arrays when they are allocated). Without data the live design results are emptied.
void InstallMemberChecks(TReadMemberChecks* Data);

} // namespace veltrik
