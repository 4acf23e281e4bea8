#pragma once
// The clipboard of the continuous-beam model: its formats (registered by
// name, the same in every program of the family, so that records copy
// between them) and the blocks the records and lists write under them. A
// block is an archive; a record stands in it as the clipboard rows of a
// grid binding over the fields it carries. A block from outside is
// untrusted: counts are bounded by the bytes left, and a paste reads and
// applies inside one undo action that a failure rolls back before the
// user is told ("Dette gikk til @&* @@£$!"), so that a failed paste
// changes nothing.

#include "platform/core/WinTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CArchive;
class CBeamProgram;
class COleDataObject;
class COleDataSource;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;

class CBeamClipboard {
public:
    enum EFormat : int {
        allGeometries,    // "Alle Tverrsnittsgeometrier"
        oneGeometry,      // "En Tverrsnittsgeometri"
        allColumns,       // "Alle Søylegeometrier"
        oneColumn,        // "En Søylegeometri"
        allLoadCases,     // "Alle Lasttilfeller"
        oneLoadCase,      // "Et Lasttilfelle"
        material,         // "Materialdata"
        mainGeometry,     // "Hovedgeometri"
        // The steel beam program writes its main geometry in a layout of
        // its own (one section per member), under a name of its own, so
        // that neither program reads the other's.
        mainGeometryOneSection, // "Hovedgeometri Dunmar"
    };
    // The main geometry's format in the layout of the program.
    static EFormat MainGeometry(const CBeamProgram& program);
    // The registered number of a format.
    static UINT Format(EFormat format);
    static const char* FormatName(EFormat format);

    // The block that the writer makes, offered under the format.
    static std::unique_ptr<COleDataSource> Write(EFormat format, const std::function<void(CArchive&)>& write);
    // The block of the format, when the data offers one; a block too large
    // is none, and the user is told.
    static std::optional<std::vector<BYTE>> Block(COleDataObject* pData, EFormat format);

    // A block of all records of a list: the count (int32), then each
    // record as the writer writes it.
    static std::unique_ptr<COleDataSource> WriteList(EFormat format, CQvRecordList* pList,
                                                     const std::function<void(CArchive&, CQvRecord*)>& write);
    // Pastes a block of all (the count; the list's records go first) or of
    // one record, each read and appended by readOne, as one paste of the
    // record clipboard.
    static BOOL PasteList(CQvRecordList* pList, const std::vector<BYTE>& block, BOOL bAll,
                          const std::function<void(CArchive&)>& readOne);

    // One record as clipboard rows (a row count of 1 and the fields in the
    // order given); a field that points into a list gives its index there.
    static void WriteRecord(CArchive& ar, CQvRecord* pRecord, const std::vector<int>& fields,
                            const std::vector<std::pair<int, CQvDataSource*>>& lists = {});
    static void ReadRecord(CArchive& ar, CQvRecord* pRecord, const std::vector<int>& fields,
                           const std::vector<std::pair<int, CQvDataSource*>>& lists = {});
    // Every record of a list as clipboard rows; reading appends them to
    // the (emptied) list.
    static void WriteRecords(CArchive& ar, CQvRecordList* pList, const std::vector<int>& fields,
                             const std::vector<std::pair<int, CQvDataSource*>>& lists = {});
    static void ReadRecords(CArchive& ar, CQvRecordList* pList, const std::vector<int>& fields,
                            const std::vector<std::pair<int, CQvDataSource*>>& lists = {});
};
