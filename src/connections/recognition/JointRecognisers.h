#pragma once
// The joint recognisers: for one node of the structure and the bars given for it (1-based numbers of
// NodeTable and BarTable, in an order that gives the first bars their roles), each decides whether the
// bars form its standard steel joint. True: Joint holds the new joint, owned by the caller. False: the
// bars do not form that joint, and Joint is left as it was (a joint is handed over whole or not at all).
// A recogniser reads the tables and the connection preferences and changes nothing else; an error inside
// one shows "problem with <its name>" and gives false.
//
// Joint type codes: 10, 11 column base; 20 to 26 two members; 30 to 39 and 301 three members; 40 to 45 four
// members (I sections); 101 to 119 joints of hollow sections.

#include <cstdint>
#include <memory>

#include "connections/model/TNoeud.h"

namespace veltrik::recognition {

using TJointOut = std::unique_ptr<TNoeud>;

// One member: the column base at the end of Bar that is Node (10), or at its other end (11).
bool TestNoeud10(int32_t Node, int32_t Bar, TJointOut& Joint);
bool TestNoeud11(int32_t Node, int32_t Bar, TJointOut& Joint);

// Two members.
bool TestNoeud20(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint); // splice of equal sections
bool TestNoeud21(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint); // splice, apex or valley
bool TestNoeud22(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint); // rigid knee, Bar1 the column
bool TestNoeud23(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint); // rigid knee, Bar2 the column
bool TestNoeud24(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint); // rigid knee, weak axis
bool TestNoeud25(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint); // pinned beam, strong axis
bool TestNoeud26(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint); // pinned beam, weak axis

// Three members.
bool TestNoeud30(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud31(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud32(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud33(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud34(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud35(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud36(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud37(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud38(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud39(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestNoeud301(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);

// Four members of I section: a continuous member with one member attached on each side.
bool TestNoeud40(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestNoeud41(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestNoeud42(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestNoeud43(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestNoeud44(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestNoeud45(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);

// Hollow sections, three and four members: T (101), Y (102), X (103, 104, 118, 119), K (105, 106).
bool TestConnexionTube20(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestConnexionTube21(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint);
bool TestConnexionTube30(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestConnexionTube31(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestConnexionTube37(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestConnexionTube38(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestConnexionTube32(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestConnexionTube33(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
// Four members: N (107), two braces on opposite sides leaning the same way (108, 109).
bool TestConnexionTube34(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestConnexionTube35(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
bool TestConnexionTube36(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint);
// Five members: KT (110, 111).
bool TestConnexionTube40(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         TJointOut& Joint);
bool TestConnexionTube41(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         TJointOut& Joint);
// Six members: two K pairs (112 to 117, the chord holding the first to the sixth bar in turn).
bool TestConnexionTube50(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint);
bool TestConnexionTube51(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint);
bool TestConnexionTube52(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint);
bool TestConnexionTube53(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint);
bool TestConnexionTube54(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint);
bool TestConnexionTube55(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint);

} // namespace veltrik::recognition
