#pragma once
// CStaBjeEnvelopePrinter: draws the figures of the statics printout: the
// beam, the loads of a load case and the result diagrams. The printout
// knows which figures it prints; the beam's views know how they look, so a
// program that has the views registers their printer at start-up. Without
// one the printout draws plain figures of its own.

#include "platform/core/WinTypes.h"

class CLastQvRec;
class CQmtPrintFile;
class CBeamRunLink;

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
    virtual void PrintDiagram(CQmtPrintFile& file, CBeamRunLink& run, const SDiagram& diagram) = 0;
    // Draws the beam with its supports and spans, as wide as the beam.
    virtual void PrintBeam(CQmtPrintFile& file, CBeamRunLink& run) = 0;
    // Draws the loads of the load case over the beam, on the scale of the
    // largest loads of all the run's load cases.
    virtual void PrintLoads(CQmtPrintFile& file, CBeamRunLink& run, CLastQvRec& loadCase) = 0;
    // Draws the five diagrams of the steel checks' utilisations (free and
    // braced buckling, lateral-torsional buckling, stresses, von Mises)
    // from record nIndex of a result list of the sections, one picture
    // each, as wide as the beam. A printer without them draws nothing.
    virtual void PrintUtilisations(CQmtPrintFile& file, CBeamRunLink& run, int nListId, int nIndex) {}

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
