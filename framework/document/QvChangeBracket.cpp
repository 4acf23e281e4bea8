/*
 * Ties the two notices to constructor and destructor. A null document sends neither; any other
 * must outlive the bracket, since the destructor still uses it.
 */
#include "framework/document/QvChangeBracket.h"

#include "framework/document/QvDocument.h"
#include "framework/binding/QvMessages.h"

CQvChangeBracket::CQvChangeBracket(CQvDocument* pDocument, WPARAM wParam, LPARAM lViewMask)
    : m_pDocument(pDocument), m_wParam(wParam), m_lViewMask(lViewMask)
{
    if (m_pDocument)
        m_pDocument->SendMessageToViews(QVM_BEGINCHANGE, m_wParam, m_lViewMask);
}

CQvChangeBracket::~CQvChangeBracket()
{
    if (m_pDocument)
        m_pDocument->SendMessageToViews(QVM_ENDCHANGE, m_wParam, m_lViewMask);
}
