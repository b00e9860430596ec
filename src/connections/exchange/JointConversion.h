#pragma once
// The joint model and the exchange model of the connection program meet here: a joint goes out as an
// exchange node (millimetres, every plate dimension evaluated) and a designed exchange node comes back
// into a joint, standard sections matched to the steel library.

#include <stdexcept>

namespace veltrik {

class TNoeud;
class TDLL_Node;

// A conversion that cannot be carried out as asked: the returned node does not fit the sent joint, a
// bolt row or weld group is incomplete, the steel library cannot be read. The caller reports the text;
// nothing has been converted into a joint the caller keeps.
class EJointConversion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the empty exchange node from the joint. Throws EJointConversion for a member or plate whose weld
// group or bolt row is incomplete; the caller frees the partly filled node.
void ConvertJointToExchange(const TNoeud& Joint, TDLL_Node& Exchange);

// Fills the empty joint from the exchange node; SentJoint is the joint that was sent (or null).
// Throws EJointConversion.
void ConvertExchangeToJoint(const TDLL_Node& Exchange, TNoeud& Joint, const TNoeud* SentJoint);

} // namespace veltrik
