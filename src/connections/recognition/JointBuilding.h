#pragma once
// What the I-section recognisers build, shared: a new joint, its column (or continuous) member, its
// beams, the haunch of a tapered beam, and the guard under which every recogniser runs.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "connections/model/TNoeud.h"

namespace veltrik::recognition {

// A new joint at Node with its code; column-base and tube flags as given.
std::unique_ptr<TNoeud> NewJoint(int32_t Node, int32_t Code, bool ColumnBase = false, bool Tubular = false);
// A new connection with its weak-axis flag and, for a pinned joint, connection type 7.
std::unique_ptr<TConnexion> NewConnection(bool WeakAxis, bool Pinned);

// The member that runs along Lower (and on through the node along Upper, 0 for none): angle 0, the
// lengths from the node, the section at the node. A column also gets the column flag and the unit
// direction towards Lower's far end; a supporting beam its own flag and no direction.
enum class TContinuousRole { Column, SupportingBeam };
std::unique_ptr<TBarre> ContinuousMember(int32_t Node, int32_t Lower, int32_t Upper,
                                         TContinuousRole Role = TContinuousRole::Column);
// A member of one bar ending at the node: angle, length from the node, no upper part, its section (a
// taper's smaller height with UseSmallerHeight).
std::unique_ptr<TBarre> PlainMember(int32_t Node, int32_t Bar, double Angle, bool UseSmallerHeight);
// A beam ending at the node at Angle (radians). A rigid beam keeps the smaller height of a taper; a
// pinned one gets the pinned-beam flag and its height at the node.
std::unique_ptr<TBarre> BeamMember(int32_t Node, int32_t Bar, double Angle, bool Pinned);
// A tapered beam that is deeper at the node carries a haunch: the connection records its length (mm)
// and the depth it adds.
void RecordHaunch(TConnexion& Connection, int32_t Node, int32_t Beam);
// One connection of a column and a rigid beam, with the beam's haunch.
std::unique_ptr<TConnexion> RigidBeamConnection(int32_t Node, int32_t Lower, int32_t Upper, int32_t Beam,
                                                double Angle, bool WeakAxis);

// Of a straight pair that forms a continuous member, the part whose far end lies lower (smaller y);
// on equal heights the later bar of the pair when LaterOnTie, else the earlier. First/Second are in
// argument order.
void LowerAndUpper(int32_t Node, int32_t First, int32_t Second, bool LaterOnTie, int32_t& Lower, int32_t& Upper);

// Shows "problem with <Name>".
void ReportRecogniserProblem(const std::string& Name);
// Runs a recogniser's body: any exception shows "problem with <Name>" and gives false.
template <class Body> bool Guarded(const char* Name, Body&& body)
{
    try {
        return body();
    } catch (...) {
        ReportRecogniserProblem(Name);
        return false;
    }
}

// An alias recogniser: the sibling it calls (with the bars rearranged) builds the joint, and the alias
// gives it its own code. Its own guard reports what escapes the sibling.
template <class Sibling>
bool RecogniseAs(const char* Name, int32_t Code, std::unique_ptr<TNoeud>& Joint, Sibling&& sibling)
{
    return Guarded(Name, [&] {
        if (!sibling())
            return false;
        Joint->SetNodeType(Code);
        return true;
    });
}

} // namespace veltrik::recognition
