/*
 * Puts one shared help window behind a plain string interface and hands the work to two objects: a
 * collection that reads the manuals and a window that shows their pages. SetHelpFiles has to come
 * first, since without a ready collection no window is made and the Show calls return FALSE. The
 * Show calls make the window when it is first needed, while the queries and the back, forward and
 * link calls work on an existing window and never make one. Reset drops both objects, the window
 * first.
 */
#include "platform/ui/help/HelpViewer.h"

#include "platform/ui/QtText_p.h"
#include "platform/ui/help/QvHelpCollection_p.h"
#include "platform/ui/help/QvHelpViewerWindow_p.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace {

bool HasGui()
{
    // The cast gives null both when no application exists and when it is one without widgets, so a
    // console program gets no window.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

struct CHelpViewer::Impl {
    // The window goes before the collection whose engine its panes show.
    std::unique_ptr<QvHelpCollection> collection;
    // Declared after the collection because members are destroyed in reverse order, which takes
    // the window first here too.
    std::unique_ptr<QvHelpViewerWindow> window;

    QvHelpViewerWindow* Window()
    {
        // The conditions are tested just while there is no window; once made, it is returned as it
        // is until Reset.
        if (!window && collection && collection->IsReady() && HasGui())
            window = std::make_unique<QvHelpViewerWindow>(*collection);
        return window.get();
    }
    BOOL Show(const QUrl& url)
    {
        // An empty address is sorted out before Window(), so a failed lookup does not open an
        // empty window.
        QvHelpViewerWindow* pWindow = url.isEmpty() ? nullptr : Window();
        if (!pWindow)
            return FALSE;
        pWindow->ShowUrl(url);
        return TRUE;
    }
};

CHelpViewer& CHelpViewer::Get()
{
    static CHelpViewer viewer;
    return viewer;
}

CHelpViewer::CHelpViewer() : m_pImpl(std::make_unique<Impl>()) {}

CHelpViewer::~CHelpViewer()
{
    Reset();
}

BOOL CHelpViewer::SetHelpFiles(const CString& programFile, const CString& familyFile)
{
    const auto absolute = [](const CString& file) {
        return file.IsEmpty() ? QString() : QFileInfo(ToQt(file)).absoluteFilePath();
    };
    const QString program = absolute(programFile);
    const QString family = absolute(familyFile);
    const auto& current = m_pImpl->collection;
    // The same unchanged files keep the collection, and with it the open window and its page. A
    // collection that did not become ready is tried again at each call.
    if (!current || current->ProgramFile() != program || current->FamilyFile() != family || !current->IsReady() ||
        !current->IsCurrent()) {
        // The window holds a reference to the old collection, so it must be gone before that is
        // replaced.
        Reset();
        m_pImpl->collection = std::make_unique<QvHelpCollection>(program, family);
    }
    return m_pImpl->collection->IsReady();
}

BOOL CHelpViewer::HasProgramHelp() const
{
    return m_pImpl->collection && m_pImpl->collection->IsReady() && m_pImpl->collection->HasProgram();
}

BOOL CHelpViewer::HasFamilyHelp() const
{
    return m_pImpl->collection && m_pImpl->collection->IsReady() && m_pImpl->collection->HasFamily();
}

BOOL CHelpViewer::ShowKeyword(const char* pszId)
{
    // An unknown id comes back from FindKeyword as an empty address, which Show turns into FALSE.
    return m_pImpl->collection && m_pImpl->Show(m_pImpl->collection->FindKeyword(ToQt(pszId)));
}

BOOL CHelpViewer::ShowContents()
{
    if (!m_pImpl->collection || !m_pImpl->Show(m_pImpl->collection->ProgramStart()))
        return FALSE;
    // Show returned TRUE, so the window exists here.
    m_pImpl->window->ShowPane(paneContents);
    return TRUE;
}

BOOL CHelpViewer::ShowIndex(const char* pszText)
{
    // Goes past Show, since the index can be used even when the manuals yield no start page.
    QvHelpViewerWindow* pWindow = m_pImpl->Window();
    if (!pWindow)
        return FALSE;
    // A page already shown stays. The collection needs no check: a window is made from one, and
    // Reset drops both.
    if (pWindow->CurrentUrl().isEmpty())
        pWindow->ShowUrl(m_pImpl->collection->ProgramStart());
    pWindow->ShowIndex(ToQt(pszText));
    return TRUE;
}

BOOL CHelpViewer::ShowFamily()
{
    if (!m_pImpl->collection || !m_pImpl->Show(m_pImpl->collection->FamilyStart()))
        return FALSE;
    m_pImpl->window->ShowPane(paneContents);
    return TRUE;
}

BOOL CHelpViewer::ShowPage(const char* pszUrl)
{
    const QUrl url(ToQt(pszUrl));
    // The page is read before anything is shown, so an address that is not in the manuals opens no
    // window. A page without content counts as missing.
    return url.scheme() == QStringLiteral("qthelp") && m_pImpl->collection &&
           !m_pImpl->collection->FileData(url).isEmpty() && m_pImpl->Show(url);
}

CString CHelpViewer::GetCurrentUrl() const
{
    return m_pImpl->window ? FromQt(m_pImpl->window->CurrentUrl().toString()) : CString();
}

CHelpViewer::Pane CHelpViewer::GetFrontPane() const
{
    // The cast relies on the tabs being added in the order of the Pane values.
    return m_pImpl->window ? Pane(m_pImpl->window->FrontPane()) : paneContents;
}

CString CHelpViewer::GetIndexText() const
{
    return m_pImpl->window ? FromQt(m_pImpl->window->IndexText()) : CString();
}

BOOL CHelpViewer::IsIndexFieldFocused() const
{
    return m_pImpl->window && m_pImpl->window->IsIndexFieldFocused();
}

BOOL CHelpViewer::IsVisible() const
{
    return m_pImpl->window && m_pImpl->window->isVisible();
}

CString CHelpViewer::GetTitle() const
{
    return m_pImpl->window ? FromQt(m_pImpl->window->windowTitle()) : CString();
}

BOOL CHelpViewer::GoBack()
{
    QvHelpBrowser* pBrowser = m_pImpl->window ? m_pImpl->window->Browser() : nullptr;
    // backward() gives no result, so the history is asked first to have something to return.
    if (!pBrowser || !pBrowser->isBackwardAvailable())
        return FALSE;
    pBrowser->backward();
    return TRUE;
}

BOOL CHelpViewer::GoForward()
{
    QvHelpBrowser* pBrowser = m_pImpl->window ? m_pImpl->window->Browser() : nullptr;
    if (!pBrowser || !pBrowser->isForwardAvailable())
        return FALSE;
    pBrowser->forward();
    return TRUE;
}

BOOL CHelpViewer::FollowLink(const char* pszText)
{
    QvHelpBrowser* pBrowser = m_pImpl->window ? m_pImpl->window->Browser() : nullptr;
    if (!pBrowser)
        return FALSE;
    const QString wanted = ToQt(pszText);
    for (QTextBlock block = pBrowser->document()->begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of text in one format. A link that is partly bold therefore falls
        // into several fragments, and each is compared by itself; the first match is taken.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || fragment.text().trimmed() != wanted)
                continue;
            // A click on the link's first character.
            QTextCursor cursor(pBrowser->document());
            // With a fragment at position 40 the cursor goes to 41, right behind the first
            // character. If it stands at x = 120 there, the click lands at x = 118, inside that
            // character.
            cursor.setPosition(fragment.position() + 1);
            pBrowser->setTextCursor(cursor);
            // Scrolling comes before cursorRect, whose result is in viewport coordinates and
            // changes with the scroll position.
            pBrowser->ensureCursorVisible();
            const QRect rect = pBrowser->cursorRect(cursor);
            const QPointF point(rect.left() - 2, rect.center().y());
            QWidget* pViewport = pBrowser->viewport();
            const QPointF global = pViewport->mapToGlobal(point);
            QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pViewport, &press);
            // The browser follows a link at the release, and needs the press before it. Both are
            // delivered at once, so the click has been handled when TRUE is returned.
            QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(pViewport, &release);
            return TRUE;
        }
    }
    return FALSE;
}

void CHelpViewer::Hide()
{
    // The page, the history and the index text stay for the next Show call.
    if (m_pImpl->window)
        m_pImpl->window->hide();
}

void CHelpViewer::Reset()
{
    m_pImpl->window.reset();
    m_pImpl->collection.reset();
}
