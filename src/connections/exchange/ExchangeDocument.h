#pragma once
// The exchange document of a joint: an XML file with the root element "NODE_QUENBOL" that the connection
// program reads and writes back. It is declared "windows-1252" and holds that code page's bytes;
// characters outside it travel as numeric character references. Reading takes the encoding the document
// declares. Numbers are written with a point and read with a point or a comma, whatever the locale.

#include <string>

#include "connections/exchange/TDLL_Node.h"

namespace veltrik {

inline constexpr const char* kExchangeRootName = "NODE_QUENBOL";

// The document's bytes; false (Bytes then incomplete) when a part of the joint could not be written.
bool ExchangeDocumentBytes(const TDLL_Node& Node, std::string& Bytes);
// Writes the document to FileName in one step; a joint that could not be written wholly, or a file that
// could not be written, leaves the file as it was and gives false (with its message).
bool WriteExchangeDocument(const TDLL_Node& Node, const std::string& FileName);

// Reads the joint from the document's bytes (or the file); Node takes it over only when the whole joint
// was read. A document that is no XML, cut short, or that a part could not be read from shows a message,
// leaves Node as it was and gives false.
bool ReadExchangeDocumentBytes(const std::string& Bytes, const std::string& MaterialLibraryPath, TDLL_Node& Node);
bool ReadExchangeDocument(const std::string& FileName, const std::string& MaterialLibraryPath, TDLL_Node& Node);

} // namespace veltrik
