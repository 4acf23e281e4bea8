#pragma once
// The clipboard formats of the steel beam/column program, registered by
// name. The beam program of the family registers the same names, so that
// material, cross-sections, columns and combinations copy between the two.

#include "platform/core/WinTypes.h"

#include <functional>

class CArchive;
class COleDataSource;

class CKelvraClipboard {
public:
    // In the order the program registers them at start-up.
    enum EFormat : int {
        material,           // "Materialdata for stål"
        allGeometries,      // "Alle profiltverrsnitt"
        oneGeometry,        // "En profil-geometri"
        allColumns,         // "Alle Stålsøyle-geometrier"
        oneColumn,          // "En Stålsøyle-geometri"
        allCombinations,    // "Alle stålkombinasjoner"
        oneCombination,     // "En stålkombinasjon"
        formatCount
    };
    static const char* FormatName(EFormat format);
    // The registered number of the format.
    static UINT Format(EFormat format);
    // Registers every format in order.
    static void RegisterAll();
    // What the writer writes, offered under the format (the caller owns
    // it); none when the records cannot be written as a block that reads
    // back.
    static COleDataSource* Copy(EFormat format, const std::function<void(CArchive&)>& write);
};
