#pragma once
// The check warnings of the steel programs: each is a bit of the document,
// shown at most once per bit and index until the document's shown bits are
// reset, and only while warnings are on. The steel document answers a bit
// of index 0 with its message; any other bit or index has none.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <vector>

class CQmtDocument;
class CQvRecord;

class CStalWarnings {
public:
    CStalWarnings() = delete;

    enum : UINT {
        warnSlenderness = 1,
        warnCapacityExceeded = 2,
        warnNoProfilHolds = 4,
        warnNoTableToSearch = 8,
        warnNotInOpenTables = 16,
        warnNoClass4 = 32,
        warnClass34Elastic = 64,
        warnElasticTorsion = 128,
        warnNoLateralBuckling = 256,
        warnAngleAxes = 512,
        warnThickness = 1024,
        warnFireClass4 = 2048,
        warnNoTorsion = 4096,
    };

    // The string id of a bit's message for the index; 0 for none.
    static int MessageId(UINT nBit, int nIndex);
    // Whether the bit's message carries the error icon.
    static bool IsError(UINT nBit);
    // Shows the bit on the record's document (index 0), with the place it
    // names on a line of its own (empty: none); nothing without a document.
    static void Raise(CQvRecord* pRecord, UINT nBit, const CString& place = CString());

    // A warning as it was raised.
    struct SRaised {
        CQmtDocument* pDocument;
        UINT nBit;
        CString place;
    };
    // While it lives, what is raised goes into the list instead of to the
    // documents (the innermost scope takes it), for Replay to raise later.
    class CHoldBack {
    public:
        explicit CHoldBack(std::vector<SRaised>& rRaised);
        ~CHoldBack();
        CHoldBack(const CHoldBack&) = delete;
        CHoldBack& operator=(const CHoldBack&) = delete;

    private:
        friend class CStalWarnings;
        std::vector<SRaised>& m_raised;
        CHoldBack* m_pOuter;
    };
    // Raises what was held back, in order.
    static void Replay(const std::vector<SRaised>& raised);

    // While it lives, the bit is not shown where it would be (what a
    // CHoldBack holds is shown once it is replayed): its caller tells it in
    // a message of its own. Release shows what was taken after all.
    class CTakeOver {
    public:
        explicit CTakeOver(UINT nBit);
        ~CTakeOver();
        CTakeOver(const CTakeOver&) = delete;
        CTakeOver& operator=(const CTakeOver&) = delete;

        bool Taken() const { return !m_taken.empty(); }
        void Release();

    private:
        friend class CStalWarnings;
        UINT m_nBit;
        std::vector<SRaised> m_taken;
        CTakeOver* m_pOuter;
    };

private:
    static void Show(CQmtDocument* pDocument, UINT nBit, const CString& place);
};
