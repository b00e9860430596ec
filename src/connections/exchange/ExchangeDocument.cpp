#include "connections/exchange/ExchangeDocument.h"

#include <pugixml.hpp>

#include "connections/exchange/ExchangeProblems.h"
#include "platform/AtomicFile.h"
#include "platform/IoError.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

bool ReadFromDocument(const pugi::xml_document& Doc, const std::string& MaterialLibraryPath, TDLL_Node& Node)
{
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
    } catch (const EInOutError&) {
        ShowExchangeWriteProblem("TDLL_Node");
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
    return ReadFromDocument(doc, MaterialLibraryPath, Node);
}

bool ReadExchangeDocument(const std::string& FileName, const std::string& MaterialLibraryPath, TDLL_Node& Node)
{
    pugi::xml_document doc;
    if (!LoadXmlFile(doc, FileName) || !doc.document_element()) {
        ShowExchangeReadProblem("TDLL_Node");
        return false;
    }
    return ReadFromDocument(doc, MaterialLibraryPath, Node);
}

} // namespace veltrik
