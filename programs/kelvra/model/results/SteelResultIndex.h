#pragma once
// Where the section results of a combination of a steel run lie: the
// index of the combination's record in the section-result list 782 of the
// members' points. The points hold one record per ultimate or fire
// combination in the order of the last calculation, so the place of a
// combination among those of types 0 and 6 names its record only until a
// combination is inserted or moved; the record of the combination itself
// is looked up instead. -1 when the points have none for it.

class CKombQvRec;
class CStatBjelkQvRec;

int SteelResultIndex(CStatBjelkQvRec* pRun, CKombQvRec* pCombination);
