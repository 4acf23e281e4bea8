/*
 * Opens the load dialog for a selection and, in the callback given to ShowForSelection, copies the
 * edited load's intensities to the other loads.
 */
#include "beamviews/loads/LoadProperties.h"

#include "beamviews/loads/EnkLastKBProp.h"
#include "beamviews/properties/PropertiesForSelection.h"
#include "statics/model/loads/EnkLastQvRec.h"

int ShowLoadProperties(std::span<CEnkLastQvRec* const> loads, CWnd* pParentWnd)
{
    using L = CEnkLastQvRec;
    return ShowForSelection<CEnkLastKBProp>(loads, pParentWnd, [](L* pEdited, auto others) {
        const bool bTrapezoid = pEdited->GetKind() == L::kindTrapezoid;
        const float q1 = pEdited->GetFieldFloat(L::fldValue);
        // A load that is no trapezoid gives its one intensity for both: an edited uniform load of
        // 5 writes 5 and 5 to another trapezoid and leaves its extent unwritten.
        const float q2 = bTrapezoid ? pEdited->GetFieldFloat(L::fldValue2) : q1;
        for (L* pLoad : others) {
            if (!pLoad || pLoad == pEdited)
                continue;
            pLoad->PutFieldFloat(q1, kEditorPut, nullptr, L::fldValue);
            if (pLoad->GetKind() != L::kindTrapezoid)
                continue;
            pLoad->PutFieldFloat(q2, kEditorPut, nullptr, L::fldValue2);
            if (bTrapezoid)
                pLoad->PutFieldFloat(pEdited->GetFieldFloat(L::fldExtent), kEditorPut, nullptr, L::fldExtent);
        }
    });
}
