#include "connections/exchange/ExchangeDocument.h"

#include <pugixml.hpp>

#include "base/ReaderTexts.h"
#include "base/SaveFailureText.h"
#include "connections/exchange/ExchangeProblems.h"
#include "platform/AtomicFile.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

// Whether the document holds anything a joint is written with; a document of another kind (a drawing, a
// model) holds none of it.
bool HoldsJoint(pugi::xml_node Root)
{
    static const char* const names[] = {"NodeNumber", "ListWithConnections", "PriorityStandard", "SubCode",
                                        "NodeCompletelyDefined", "ListWithCombinationName"};
    for (const char* name : names) {
        bool found = false;
        FindXmlChild(Root, name, found);
        if (found)
            return true;
    }
    return false;
}

// FileName names the document in the message for one of another kind (empty: the document came as bytes).
bool ReadFromDocument(const pugi::xml_document& Doc, const std::string& MaterialLibraryPath, TDLL_Node& Node,
                      const std::string& FileName)
{
    // Another kind of XML document holds no joint: read as one, every value would be a default.
    if (!HoldsJoint(Doc.document_element())) {
        if (FileName.empty())
            ShowExchangeReadProblem("TDLL_Node");
        else
            ShowMessage(ReaderText(rtWrongDocument, {FileName}));
        return false;
    }
    TDLL_Node read;
    if (!read.ReadFromXMLDoc(Doc.document_element(), MaterialLibraryPath))
        return false;
    Node = std::move(read);
    return true;
}

} // namespace

bool ExchangeDocumentBytes(const TDLL_Node& Node, std::string& Bytes)
{
    pugi::xml_document doc;
    const bool written = Node.WriteToXMLDoc(doc.append_child(kExchangeRootName));
    Bytes = XmlDocumentWindows1252(doc);
    return written;
}

bool WriteExchangeDocument(const TDLL_Node& Node, const std::string& FileName)
{
    std::string bytes;
    if (!ExchangeDocumentBytes(Node, bytes))
        return false;
    try {
        AtomicWriteFile(FileName, bytes);
    } catch (const std::exception& e) {
        // The document was made whole; the file is what could not be written.
        ShowFileNotSaved(FileName, e);
        return false;
    }
    return true;
}

bool ReadExchangeDocumentBytes(const std::string& Bytes, const std::string& MaterialLibraryPath, TDLL_Node& Node)
{
    pugi::xml_document doc;
    if (!LoadXmlText(doc, Bytes) || !doc.document_element()) {
        ShowExchangeReadProblem("TDLL_Node");
        return false;
    }
    return ReadFromDocument(doc, MaterialLibraryPath, Node, "");
}

bool ReadExchangeDocument(const std::string& FileName, const std::string& MaterialLibraryPath, TDLL_Node& Node)
{
    pugi::xml_document doc;
    if (!LoadXmlFile(doc, FileName) || !doc.document_element()) {
        ShowExchangeReadProblem("TDLL_Node");
        return false;
    }
    return ReadFromDocument(doc, MaterialLibraryPath, Node, FileName);
}

} // namespace veltrik
