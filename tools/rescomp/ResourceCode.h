#pragma once
// The C++ that the resource compiler writes for a parsed script: a source
// file defining the module function and a header with the symbols.

#include "tools/rescomp/ResourceScript.h"

#include <string>
#include <string_view>
#include <vector>

// A C++ string literal, quotes included, that holds exactly these bytes.
// Everything outside printable ASCII is written as a three-digit octal
// escape, which cannot run on into a following digit as a hex escape would.
std::string CppStringLiteral(std::string_view bytes);

// Defines `const CResourceModule& <function>()` with the strings sorted by
// id. idsHeader is the include path of the generated header; it must not
// hold a quote, a backslash or a line break.
std::string GenerateModuleSource(const ResourceScript& script, const std::string& function,
                                 const std::string& idsHeader, const std::string& scriptName);

// `constexpr UINT <symbol> = <id>;` for every symbol, and the module
// function's declaration. The headers of the scripts this one builds on
// (include paths as for idsHeader) are included first, so that their
// symbols keep their one definition.
std::string GenerateIdsHeader(const ResourceScript& script, const std::string& function,
                              const std::string& scriptName, const std::vector<std::string>& importedHeaders = {});

// The symbols that GenerateIdsHeader wrote into a header; other lines are
// passed over.
ScriptSymbols ParseIdsHeader(std::string_view header);

// True when the name can be a C++ identifier of ours.
bool IsCppIdentifier(std::string_view name);
