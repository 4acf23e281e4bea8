/*
 * Appends records to the lists of a run the caller has already built, and changes no record that
 * was there before. Each AddTail gives the index at which GetRecordAt fetches the new record to
 * fill in. The loads come last, since they hang below the new load case and link to a member of
 * the run.
 */
#pragma once
// A steel run with a record of every kind the beam's document holds: to
// the calculated example run come a geometry of every steel shape, a
// column and a load case with a load of every kind on the first span.

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/LastQvRec.h"

// The run needs at least one member beforehand. A second call appends the whole set again.
inline void AddEveryRecordKind(CStaalBjelkeQvRec& run)
{
    constexpr DWORD kUser = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
    CQvRecordList* pGeometries = run.List(QVL_GEOMETRIES);
    for (const int nShape : {CStalGeomShapes::shapeNone, CStalGeomShapes::shapeRor, CStalGeomShapes::shapeHUP,
                             CStalGeomShapes::shapeU, CStalGeomShapes::shapeL, CStalGeomShapes::shapeT}) {
        // One geometry per shape: a run with three geometries ends with nine, the new ones at
        // indices 3 to 8.
        CQvRecord* pGeometry = pGeometries->GetRecordAt(pGeometries->AddTail());
        pGeometry->PutFieldInt(nShape, kUser, nullptr, CTGeomQvRec::fldKind);
    }
    CQvRecordList* pColumns = run.List(QVL_COLUMNS);
    CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
    pColumn->SetFieldString("S1", CSoylOpplQvElem::fldName);
    pColumn->SetFieldFloat(3000.0f, CSoylOpplQvElem::fldLength);

    CQvRecordList* pCases = run.List(QVL_LOADCASES);
    CQvRecord* pCase = pCases->GetRecordAt(pCases->AddTail());
    pCase->SetFieldString("Alle laster", CLastQvRec::fldName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    for (const int nKind : {CEnkLastQvRec::kindUniform, CEnkLastQvRec::kindPoint, CEnkLastQvRec::kindMoment,
                            CEnkLastQvRec::kindTrapezoid, CEnkLastQvRec::kindNormalForce}) {
        // The load is created by its kind first and then handed to the list, whereas the other
        // lists make their own record.
        CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(nKind)));
        pLoad->SetFieldRecord(run.List(QVL_MEMBERS)->GetAt(0), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(1000.0f, CEnkLastQvRec::fldPosition);
        // Only the trapezoid gets an extent, 2000; the other four kinds get 0.
        pLoad->SetFieldFloat(nKind == CEnkLastQvRec::kindTrapezoid ? 2000.0f : 0.0f, CEnkLastQvRec::fldExtent);
        pLoad->SetFieldFloat(10.0f, CEnkLastQvRec::fldValue);
        pLoad->SetFieldFloat(5.0f, CEnkLastQvRec::fldValue2);
    }
}
