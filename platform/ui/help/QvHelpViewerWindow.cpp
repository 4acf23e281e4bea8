/*
 * Builds the help window and leads requests for pages to one browser. The panes take their widgets
 * from the Qt help engine of the collection, so the collection must be ready beforehand and
 * outlive the window. The contents, the index, the search results and the start button go to
 * ShowUrl, which loads the page and brings the window up; links inside a page pass through
 * OpenLink first, which hands other schemes to the desktop. The browser gets its data from the
 * collection through loadResource. BringUp and eventFilter work as a pair that lends the window to
 * a modal dialog and takes it back.
 */
#include "platform/ui/help/QvHelpViewerWindow_p.h"

#include "platform/core/MessageResponder.h"
#include "platform/ui/QvEventHub_p.h"
#include "platform/ui/help/QvHelpCollection_p.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 980;
constexpr int kHeight = 700;
constexpr int kPaneWidth = 280;

} // namespace

QVariant QvHelpBrowser::loadResource(int type, const QUrl& name)
{
    QUrl url = name;
    if (url.isRelative())
        url = source().resolved(url);
    // Other schemes get nothing, so a page draws its pictures and style sheets from the manuals
    // alone.
    if (!m_pCollection || url.scheme() != QStringLiteral("qthelp"))
        return {};
    const QByteArray data = m_pCollection->FileData(url);
    if (data.isEmpty())
        return {};
    // Pages and style sheets are handed over as text, read as UTF-8; a picture stays raw bytes,
    // which the document decodes itself.
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(data);
    return data;
}

QvHelpViewerWindow::QvHelpViewerWindow(QvHelpCollection& collection)
    : QWidget(nullptr, Qt::Window), m_collection(collection)
{
    setObjectName(QStringLiteral("helpViewer"));
    setProperty(kOwnKeysProperty, true); // Delete in its fields deletes no row of a document
    const QString program = QString::fromUtf8(AfxGetAppName().c_str());
    setWindowTitle(program.isEmpty() ? QStringLiteral("Hjelp") : program + QStringLiteral(" - Hjelp"));
    resize(kWidth, kHeight);
    // Used without a test for null: CHelpViewer makes the window just for a collection that is
    // ready.
    QHelpEngine* engine = collection.Engine();

    auto* pButtons = new QHBoxLayout;
    const auto makeButton = [&](const QString& text, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setText(text);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        pButtons->addWidget(button);
        return button;
    };
    m_pBack = makeButton(QStringLiteral("< Tilbake"), QStringLiteral("Forrige side (Alt+Venstre)"));
    m_pForward = makeButton(QStringLiteral("Fram >"), QStringLiteral("Neste side (Alt+Høyre)"));
    QToolButton* pHome = makeButton(QStringLiteral("Startside"), QStringLiteral("Første side i håndboken"));
    pButtons->addStretch(1);

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("helpPanes"));
    // The tabs must be added in the order contents, index, search, for ShowPane and the Pane
    // values of CHelpViewer count on 0, 1 and 2. Adding an engine widget here gives it a parent in
    // this window, so it is deleted with the window and the engine cannot serve a second one.
    QHelpContentWidget* pContents = engine->contentWidget();
    m_pTabs->addTab(pContents, QStringLiteral("Innhold"));

    auto* pIndexPane = new QWidget(m_pTabs);
    auto* pIndexLayout = new QVBoxLayout(pIndexPane);
    pIndexLayout->setContentsMargins(4, 4, 4, 4);
    auto* pIndexLabel = new QLabel(QStringLiteral("&Søk etter:"), pIndexPane);
    m_pIndexField = new QLineEdit(pIndexPane);
    m_pIndexField->setObjectName(QStringLiteral("helpIndexField"));
    // The buddy makes Alt+S, from the & in the label, jump to the field.
    pIndexLabel->setBuddy(m_pIndexField);
    QHelpIndexWidget* pIndex = engine->indexWidget();
    pIndexLayout->addWidget(pIndexLabel);
    pIndexLayout->addWidget(m_pIndexField);
    pIndexLayout->addWidget(pIndex, 1);
    m_pTabs->addTab(pIndexPane, QStringLiteral("Stikkord"));

    auto* pSearchPane = new QWidget(m_pTabs);
    auto* pSearchLayout = new QVBoxLayout(pSearchPane);
    pSearchLayout->setContentsMargins(4, 4, 4, 4);
    QHelpSearchEngine* search = engine->searchEngine();
    pSearchLayout->addWidget(search->queryWidget());
    pSearchLayout->addWidget(search->resultWidget(), 1);
    m_pTabs->addTab(pSearchPane, QStringLiteral("Søk"));

    m_pBrowser = new QvHelpBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("helpPage"));
    m_pBrowser->SetCollection(&collection);
    // The browser now only reports a click on a link and does not load the target itself; OpenLink
    // decides where it goes.
    m_pBrowser->setOpenLinks(false);

    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->addWidget(m_pTabs);
    pSplitter->addWidget(m_pBrowser);
    pSplitter->setStretchFactor(1, 1);
    // The pane starts with 280 pixels and the page with 980 - 280 = 700. Width gained later goes
    // to the page, the one with a stretch factor.
    pSplitter->setSizes({kPaneWidth, kWidth - kPaneWidth});

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(pSplitter, 1);

    // The browser reports a change in its history only when one comes, so the buttons have to
    // start disabled.
    m_pBack->setEnabled(false);
    m_pForward->setEnabled(false);
    connect(m_pBack, &QToolButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(m_pForward, &QToolButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QToolButton::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QToolButton::setEnabled);
    connect(pHome, &QToolButton::clicked, this, [this] { ShowUrl(m_collection.ProgramStart()); });
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { OpenLink(url); });
    connect(pContents, &QHelpContentWidget::linkActivated, this, [this](const QUrl& url) { ShowUrl(url); });
    connect(pIndex, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { ShowUrl(link.url); });
    connect(pIndex, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString& keyword) {
                // A keyword of both manuals: the program's page.
                const QUrl own = m_collection.FindKeyword(keyword);
                // With no page found by id the first link is taken. With no links either, the
                // empty address goes to ShowUrl, which ignores it.
                ShowUrl(!own.isEmpty() || links.isEmpty() ? own : links.front().url);
            });
    connect(m_pIndexField, &QLineEdit::textChanged, this, [this](const QString& text) { FilterIndex(text); });
    // Enter opens the current keyword, which FilterIndex has set to the best match.
    connect(m_pIndexField, &QLineEdit::returnPressed, pIndex, &QHelpIndexWidget::activateCurrentItem);
    // Lets eventFilter see the arrow keys before the field does.
    m_pIndexField->installEventFilter(this);
    // The index is made in the background: the search field's text filters
    // it once it is there.
    connect(engine->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this] { FilterIndex(m_pIndexField->text()); });
    // The query widget only announces a search; it has to be started on the engine by hand.
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            [this](const QUrl& url) { ShowUrl(url); });
    // Scheduled, not run on the spot, so the window can come up before the full-text index is
    // built.
    if (search->searchResultCount() == 0)
        search->scheduleIndexDocumentation();
}

QvHelpViewerWindow::~QvHelpViewerWindow()
{
    // The dialog may be gone already; the QPointer is null then.
    if (m_modalOwner)
        m_modalOwner->removeEventFilter(this);
}

void QvHelpViewerWindow::FilterIndex(const QString& text)
{
    QHelpIndexWidget* pIndex = m_collection.Engine()->indexWidget();
    // Besides narrowing the list this makes the best match the current item.
    pIndex->filterIndices(text);
}

void QvHelpViewerWindow::OpenLink(const QUrl& url)
{
    // A relative link is resolved first, as its scheme is that of the page it stands on.
    const QUrl target = url.isRelative() ? m_pBrowser->source().resolved(url) : url;
    if (target.scheme() == QStringLiteral("qthelp")) {
        ShowUrl(target);
        return;
    }
    QDesktopServices::openUrl(target); // a page on the web, in the user's browser
}

void QvHelpViewerWindow::ShowUrl(const QUrl& url)
{
    if (url.isEmpty())
        return;
    // A page that is already shown is not loaded again: it keeps its scroll position and the
    // history gets no second entry. The window comes up in either case.
    if (m_pBrowser->source() != url)
        m_pBrowser->setSource(url, QTextDocument::HtmlResource);
    BringUp();
}

void QvHelpViewerWindow::ShowPane(int nPane)
{
    m_pTabs->setCurrentIndex(nPane);
}

void QvHelpViewerWindow::ShowIndex(const QString& text)
{
    ShowPane(1);
    m_pIndexField->setText(text);
    // setText sends textChanged only when the text differs, so the filter is applied here for a
    // field that already held it.
    FilterIndex(text);
    BringUp();
    // The focus comes after BringUp, when the window is shown and activated. With the text
    // selected, typing replaces it.
    m_pIndexField->setFocus(Qt::OtherFocusReason);
    m_pIndexField->selectAll();
}

void QvHelpViewerWindow::BringUp()
{
    // Over a modal dialog the window belongs to the dialog, else it could
    // not be used until the dialog closed; it is its own again afterwards.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this || (modal && isAncestorOf(modal)))
        modal = nullptr;
    // A further call over the same dialog leaves the parent alone. Moving on to another dialog
    // first takes the filter off the old one, so that its closing no longer matters.
    if (modal && modal != m_modalOwner) {
        if (m_modalOwner)
            m_modalOwner->removeEventFilter(this);
        // setParent hides the window and can lose its position, hence the saved geometry and the
        // show() below.
        const QRect place = geometry();
        setParent(modal, Qt::Window);
        setGeometry(place);
        m_modalOwner = modal;
        modal->installEventFilter(this);
    }
    show();
    // show() alone leaves a minimized window minimized.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool QvHelpViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A child window is deleted with its parent, so the window has to leave the dialog when that
    // hides, before it is destroyed.
    if (watched == m_modalOwner && (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)) {
        m_modalOwner->removeEventFilter(this);
        m_modalOwner = nullptr;
        // Both values are read before setParent, which hides the window. A help window the user
        // has closed stays closed.
        const bool bShown = isVisible();
        const QRect place = geometry();
        setParent(nullptr, Qt::Window);
        setGeometry(place);
        if (bShown)
            show();
        // The dialog still has to handle the event itself.
        return false;
    }
    if (watched == m_pIndexField && event->type() == QEvent::KeyPress) {
        // Up and down in the field move through the keywords.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // The list gets the key while the focus stays in the field, so typing can go on.
            // Returning true keeps the field from handling the key as well.
            QApplication::sendEvent(m_collection.Engine()->indexWidget(), event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QUrl QvHelpViewerWindow::CurrentUrl() const
{
    return m_pBrowser->source();
}

int QvHelpViewerWindow::FrontPane() const
{
    return m_pTabs->currentIndex();
}

QString QvHelpViewerWindow::IndexText() const
{
    return m_pIndexField->text();
}

bool QvHelpViewerWindow::IsIndexFieldFocused() const
{
    return m_pIndexField->hasFocus() || QApplication::focusWidget() == m_pIndexField;
}
