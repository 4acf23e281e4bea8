#include "statics/beam/common/RunProgram.h"

#include "framework/records/QvDataSource.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamFieldRegistration.h"

#include <cstddef>
#include <typeinfo>

namespace {

// CBeamRunLink::Of for the objects of one call site. Whether an object is
// a run, and where its link lies, depends on nothing but its dynamic type:
// the last type cast is remembered, so that the records of one class,
// asked one after another as a calculation asks them, are cast once.
class CRunLinkCast {
public:
    CBeamRunLink* operator()(CObject* pObject)
    {
        if (!pObject)
            return nullptr;
        const std::type_info* pType = &typeid(*pObject);
        if (pType != m_pType) {
            CBeamRunLink* pRun = CBeamRunLink::Of(pObject);
            m_pType = pType;
            m_bIsRun = pRun != nullptr;
            m_offset = pRun ? reinterpret_cast<char*>(pRun) - reinterpret_cast<char*>(pObject) : 0;
        }
        return m_bIsRun ? reinterpret_cast<CBeamRunLink*>(reinterpret_cast<char*>(pObject) + m_offset) : nullptr;
    }

private:
    const std::type_info* m_pType = nullptr;
    bool m_bIsRun = false;
    std::ptrdiff_t m_offset = 0; // of the link in the object
};

} // namespace

const CBeamProgram& ProgramOfRun(const CQvDataSource& source)
{
    // The object itself and its root are of different classes as a rule:
    // each is cast at its own site.
    thread_local CRunLinkCast sourceCast;
    thread_local CRunLinkCast rootCast;
    auto* pSource = const_cast<CQvDataSource*>(&source);
    const CBeamRunLink* pRun = sourceCast(pSource);
    if (!pRun)
        pRun = rootCast(source.GetRootRecord());
    // A record made apart from any run (a temporary record, a record not
    // yet placed) has the layout its class registered, that of the one
    // program of the process; a run asks its own (and asserts that it has
    // one).
    return pRun ? pRun->Program() : FieldRegistrationProgram();
}
