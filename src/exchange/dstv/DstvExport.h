#pragma once
// The frame of the live structure as DSTV product-interface files for steel construction: what the three
// versions share (sections and materials by name, members as chains of bars of one member group, their
// orientation points, tokens, coordinates and numbers) and the STEPSTEEL and DSTV-99 writers.
//
// Files are written beside the target and put in its place when complete: a failed write leaves the
// former file as it was and says so.

#include <cstdint>
#include <string>
#include <vector>

#include "base/GeometryMath.h"

namespace veltrik {

enum class TDstvVersion { StepSteel, Dstv99, Dstv2000 };

// One member: the chain of the bars of member group Group from its lowest-numbered end node Start to its
// highest-numbered end node End; ReferenceBar is the bar at Start, Reversed the direction flag (the
// element runs from End to Start). A bar without a member group, and every bar of a group that is no
// straight open chain (a ring, a branch, a bend), is a member of its own.
struct TDstvMember {
    int32_t Group = 0;
    int32_t Start = 0;
    int32_t End = 0;
    int32_t ReferenceBar = 0;
    bool Reversed = false;
};

// What the writers derive from the model once: names in order of first appearance, each bar's name index
// (0-based), the members of the straight chains in the order of their groups, then the members of single
// bars in bar order: every bar of the structure stands in some member.
struct TDstvExportModel {
    std::vector<std::string> SectionNames;
    std::vector<std::string> MaterialNames;
    std::vector<int32_t> BarSection;  // per bar (index bar - 1)
    std::vector<int32_t> BarMaterial; // per bar
    std::vector<TDstvMember> Members;
};
TDstvExportModel BuildDstvExportModel();

// The section name of a bar as receiving programs match it ("HEA200", "IPE300", "HE200A"): the name alone
// for "@P@" sections and for names that name their series themselves (they start with a letter: "HEA 200"
// of group HEA); a bare size ("200A" of group HE) after its group. Without the blank between series and
// size, cut to 30 characters and upper-cased.
std::string DstvSectionName(int32_t Bar);
std::string DstvSectionName(const std::string& Group, const std::string& Name);
// A steel bar's grade name from the steel-grade table (a grade outside the table: the material's name);
// any other bar's material name.
std::string DstvMaterialName(int32_t Bar);
// The section type token of a shape code; a shape without one writes "$" (no value).
std::string DstvSectionToken(int16_t Shape, TDstvVersion Version);
// ".NYNZ." .. ".PYPZ." for the reference point codes 1..9; ".M." (the centre) for any other code.
std::string DstvReferenceToken(int32_t Code);
// Fixed point with 6 decimals and "." in any locale ("-250.000000").
std::string DstvReal(double Value);
// A section dimension of DSTV-2000: to a tenth of a millimetre, a tie to the even tenth, shortest form
// with a point ("200.", "8.5", "0.2").
std::string Dstv2000Dimension(double Value);
// "(" 1000 z "," 1000 x "," 1000 y ")" in millimetres.
std::string DstvPoint(const TVector3& P);
// The text between single quotes, a quote inside doubled, in Windows-1252.
std::string DstvText(const std::string& Text);
// |cos| of the bar's slope out of the horizontal x-z plane below 1e-6.
bool IsBarVertical(int32_t Bar);
// The point 1 m from the member's start node that fixes its section's local axes.
TVector3 DstvOrientationPoint(const TDstvMember& Member);

// The whole file text (lines ended by CR LF) of a version; FileName is written into its header. Date
// "17.12.26" (day, month, year) stands in the header and every entity; empty: today.
std::string StepSteelFileText(const std::string& FileName, const std::string& Date = "");
std::string Dstv99FileText(const std::string& FileName, const std::string& Date = "");
// Today as the older versions write a date: "17.12.26".
std::string DstvDate();
// DSTV-2000 first gives every bar without a member group a group of its own (the model keeps it) while no
// group is handed out. TimeStamp "2026-12-15T09:30:00" stands in NODE and ELEMENT lines; empty: now.
std::string Dstv2000FileText(const std::string& FileName, const std::string& TimeStamp = "");

// Writes the text beside FileName and puts it in its place; false after a message naming the file.
bool WriteDstvFile(const std::string& FileName, const std::string& Text);

} // namespace veltrik
