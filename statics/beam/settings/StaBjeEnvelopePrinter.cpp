/*
 * Holds one program-wide pointer to the registered figure printer; replacing it deletes nothing.
 */
#include "statics/beam/settings/StaBjeEnvelopePrinter.h"

namespace {

CStaBjeEnvelopePrinter* g_pPrinter = nullptr;

} // namespace

CStaBjeEnvelopePrinter* CStaBjeEnvelopePrinter::Get()
{
    return g_pPrinter;
}

void CStaBjeEnvelopePrinter::Register(CStaBjeEnvelopePrinter* pPrinter)
{
    g_pPrinter = pPrinter;
}
