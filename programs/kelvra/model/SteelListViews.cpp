#include "programs/kelvra/model/SteelListViews.h"

#include "programs/kelvra/model/KelvraSteelRun.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/common/BeamChangeViews.h"

namespace {

// The graphic edits the geometry.
constexpr DWORD kGraphicFlags = kBeamGeometryEditable | kBeamGraphicFlags;

} // namespace

CQvChangeView* SteelNodeTableView(CQvDataSource* pList, BOOL bQueryOnly, DWORD dwAlfaFlags)
{
    if (!SteelRunOf(pList))
        return nullptr;
    const SBeamChangeView setup{"CKnuteOpplStlBAlfaView",
                                "CKnuteOpplKBGrafFrame",
                                dwAlfaFlags,
                                0,
                                {CBeamClipboard::Format(CBeamClipboard::mainGeometry), 0},
                                kGraphicFlags};
    return GetBeamChangeView(pList, 0, bQueryOnly, &setup);
}
