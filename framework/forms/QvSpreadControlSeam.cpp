#include "framework/forms/QvSpreadControlSeam.h"

CWnd* QvCreateSpreadControl(CWnd*, UINT, BOOL)
{
    return nullptr;
}

void QvFitSpreadControl(CWnd*) {}

int QvGetSpreadActiveRow(CWnd*)
{
    return -1;
}
