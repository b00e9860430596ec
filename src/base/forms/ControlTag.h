#pragma once
// The tag a control carries as a dynamic property. A tag of -1 marks a control whose text the program
// sets at run time; the translation component's collection of a window's texts leaves such controls out.

class QObject;

namespace veltrik {

constexpr const char* kControlTagProperty = "Tag";
constexpr int kProgramSetTag = -1;

void SetControlTag(QObject* control, int tag);
// 0 for a control without a tag.
int ControlTag(const QObject* control);

} // namespace veltrik
