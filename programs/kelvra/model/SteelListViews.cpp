/*
 * Describes the steel node table view in one setup record and has the shared beam view function
 * make or query it.
 */
#include "programs/kelvra/model/SteelListViews.h"

#include "programs/kelvra/model/KelvraSteelRun.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/common/BeamChangeViews.h"

namespace {

// The graphic edits the geometry.
constexpr DWORD kGraphicFlags = kBeamGeometryEditable | kBeamGraphicFlags;

} // namespace

CQvChangeView* SteelNodeTableView(CQvDataSource* pList, BOOL bQueryOnly, DWORD dwAlfaFlags)
{
    // The run comes first because the clipboard format in the setup depends on its program; a list
    // without a steel run gets no view.
    CStaalBjelkeQvRec* pRun = SteelRunOf(pList);
    if (!pRun)
        return nullptr;
    const SBeamChangeView setup{"CKnuteOpplStlBAlfaView",
                                "CKnuteOpplKBGrafFrame",
                                dwAlfaFlags,
                                0,
                                {CBeamClipboard::Format(CBeamClipboard::MainGeometry(pRun->Program())), 0},
                                kGraphicFlags};
    return GetBeamChangeView(pList, 0, bQueryOnly, &setup);
}
