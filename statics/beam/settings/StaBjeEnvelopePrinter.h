#pragma once
// CStaBjeEnvelopePrinter: draws the result diagrams of the statics
// printout. The printout knows which diagrams it prints; the beam's views
// know how they look, so a program that has the views registers their
// printer at start-up. Without one the printout draws plain diagrams of
// its own.

#include "platform/core/WinTypes.h"

class CQmtPrintFile;
class CStatBjelkQvRec;

class CStaBjeEnvelopePrinter {
public:
    // One diagram: fields A and B of record nIndex of a result list of the
    // sections, with the flags of the figure, and its title.
    struct SDiagram {
        int nListId;
        int nIndex;
        int nFieldA;
        int nFieldB;
        BOOL bSwap;
        BOOL bNegate;
        UINT nTitleId;
    };

    virtual ~CStaBjeEnvelopePrinter() = default;

    // Draws the diagram of the run, as wide as its beam, as one picture of
    // the print file.
    virtual void PrintDiagram(CQmtPrintFile& file, CStatBjelkQvRec& run, const SDiagram& diagram) = 0;

    // The printer of the running program; none until one registers. The
    // registration is kept until another one, or none, replaces it.
    static CStaBjeEnvelopePrinter* Get();
    static void Register(CStaBjeEnvelopePrinter* pPrinter);
};

// Registers the printer for the scope's life, then puts back the one
// before it.
class CStaBjeEnvelopePrinterScope {
public:
    explicit CStaBjeEnvelopePrinterScope(CStaBjeEnvelopePrinter* pPrinter) : m_pOld(CStaBjeEnvelopePrinter::Get())
    {
        CStaBjeEnvelopePrinter::Register(pPrinter);
    }
    ~CStaBjeEnvelopePrinterScope() { CStaBjeEnvelopePrinter::Register(m_pOld); }
    CStaBjeEnvelopePrinterScope(const CStaBjeEnvelopePrinterScope&) = delete;
    CStaBjeEnvelopePrinterScope& operator=(const CStaBjeEnvelopePrinterScope&) = delete;

private:
    CStaBjeEnvelopePrinter* m_pOld;
};
