#pragma once
// CStalAnalKapSnittRec: one set of section forces of a cross-section run
// (list 135 of the member's section). A set plays the part that a load
// combination plays in the beam programs: it is checked on its own, with
// the moment factors of its member capacity record (list 781), which it
// keeps at its own position there, and its results go to its own section
// and member result records (lists 782 and 783).

#include "steel/checks/StaalKapSnittRec.h"

class CStalAnalKapSnittRec : public CStaalKapSnittRec {
    DECLARE_SERIAL(CStalAnalKapSnittRec)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;
    // Added by the user or the model: a capacity record with the program's
    // defaults at this set's position of list 781, and the result records.
    void OnAttach(BOOL bLoadingOrReplaying) override;
    // Removed by the user or the model: its capacity record goes too.
    void OnDetach(BOOL bClosingOrReplaying) override;
};
