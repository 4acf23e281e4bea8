/*
 * Names the utilisation view as the drawing view; the rest of the frame is inherited.
 */
#include "programs/kelvra/views/StalKBResultGrafFrame.h"

#include "programs/kelvra/views/StalKBResultGrafView.h"

IMPLEMENT_DYNCREATE(CStalKBResultGrafFrame, CTKombKBSnittGrafFrame)

const CRuntimeClass* CStalKBResultGrafFrame::GetDrawViewClass() const
{
    return RUNTIME_CLASS(CStalKBResultGrafView);
}
