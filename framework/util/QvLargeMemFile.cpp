/*
 * Hands the growth step to CMemFile and closes a file still open.
 */
#include "framework/util/QvLargeMemFile.h"

IMPLEMENT_DYNAMIC(CQvLargeMemFile, CMemFile)

CQvLargeMemFile::CQvLargeMemFile(UINT nGrowBytes) : CMemFile(nGrowBytes) {}

CQvLargeMemFile::~CQvLargeMemFile()
{
    if (IsOpen())
        Close();
}
