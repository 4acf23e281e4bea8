/*
 * Reads compiled help files through a Qt help engine whose collection file lives in a temporary
 * folder. The constructor registers the files and starts building the index and the contents,
 * which finish later and report by signals that set two flags. IndexKeywords and ContentsPages
 * wait for their flag. Since one engine holds all the manuals together, keyword, id and contents
 * results are narrowed to one manual by comparing the host of each address with its namespace.
 */
#include "platform/ui/help/HelpFileContents.h"

#include "platform/ui/QtText_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <functional>

namespace {

// The longest wait for the index or the contents, made in the background.
constexpr int kMaxWaitMillis = 20000;

// Runs the event loop while waiting, because the signals that set the flags are delivered through
// it; other events of the program are handled meanwhile as well. The condition is asked once more
// at the end, so work that finishes just at the limit still counts.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < kMaxWaitMillis) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

std::vector<CString> UrlsIn(const QList<QHelpLink>& links, const QString& nameSpace)
{
    std::vector<CString> urls;
    // Case is ignored because QUrl turns a host into lower case, while a namespace keeps its own
    // spelling.
    for (const QHelpLink& link : links)
        if (link.url.host().compare(nameSpace, Qt::CaseInsensitive) == 0)
            urls.push_back(FromQt(link.url.toString()));
    return urls;
}

void AddContents(const QHelpContentItem* pItem, const QString& nameSpace, std::vector<CString>& rPages)
{
    if (!pItem)
        return;
    if (pItem->url().host().compare(nameSpace, Qt::CaseInsensitive) == 0)
        rPages.push_back(FromQt(pItem->url().toString()));
    // An item goes in before its children, which gives the reading order; a page listed twice in
    // the contents appears twice.
    for (int i = 0; i < pItem->childCount(); ++i)
        AddContents(pItem->child(i), nameSpace, rPages);
}

} // namespace

struct CHelpFileContents::Impl {
    // Declared before the engine and so destroyed after it: the engine lets go of its collection
    // file before the folder is deleted.
    QTemporaryDir folder;
    std::unique_ptr<QHelpEngine> engine;
    std::vector<std::pair<QString, QString>> files; // path, namespace
    bool bIndexMade = false;
    bool bContentsMade = false;
};

CHelpFileContents::CHelpFileContents(const std::vector<CString>& files) : m_pImpl(std::make_unique<Impl>())
{
    // Without a folder the engine stays null, which the reading methods check for.
    if (!m_pImpl->folder.isValid())
        return;
    m_pImpl->engine = std::make_unique<QHelpEngine>(m_pImpl->folder.filePath(QStringLiteral("lese.qhc")));
    // Registering writes to the collection, so it must be writable before setupData opens it.
    m_pImpl->engine->setReadOnly(false);
    if (!m_pImpl->engine->setupData())
        return;
    for (const CString& file : files) {
        // The absolute path is stored because NamespaceOf compares paths in that form.
        const QString path = QFileInfo(ToQt(file)).absoluteFilePath();
        if (!QFileInfo(path).isFile())
            continue;
        const QString nameSpace = QHelpEngineCore::namespaceName(path);
        // Registration fails for a namespace the collection already has, so of two files with the
        // same namespace only the first is kept.
        if (!nameSpace.isEmpty() && m_pImpl->engine->registerDocumentation(path))
            m_pImpl->files.emplace_back(path, nameSpace);
    }
    QHelpEngine* engine = m_pImpl->engine.get();
    // Connected before the builds start, so that neither signal can be missed. The lambdas hold
    // this, which is sound because the object cannot be copied and owns the engine.
    QObject::connect(engine->indexModel(), &QHelpIndexModel::indexCreated, [this] { m_pImpl->bIndexMade = true; });
    QObject::connect(engine->contentModel(), &QHelpContentModel::contentsCreated,
                     [this] { m_pImpl->bContentsMade = true; });
    engine->indexModel()->createIndex(QString());
    engine->contentModel()->createContents(QString());
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
CHelpFileContents::~CHelpFileContents() = default;

std::vector<CString> CHelpFileContents::Namespaces() const
{
    std::vector<CString> spaces;
    for (const auto& file : m_pImpl->files)
        spaces.push_back(FromQt(file.second));
    return spaces;
}

CString CHelpFileContents::NamespaceOf(const CString& file) const
{
    const QString path = QFileInfo(ToQt(file)).absoluteFilePath();
    for (const auto& entry : m_pImpl->files)
        if (entry.first == path)
            return FromQt(entry.second);
    return {};
}

std::vector<CString> CHelpFileContents::Files(const CString& nameSpace) const
{
    std::vector<CString> urls;
    if (!m_pImpl->engine)
        return urls;
    for (const QUrl& url : m_pImpl->engine->files(ToQt(nameSpace), QString()))
        urls.push_back(FromQt(url.toString()));
    return urls;
}

std::string CHelpFileContents::FileData(const CString& url) const
{
    if (!m_pImpl->engine)
        return {};
    return m_pImpl->engine->fileData(QUrl(ToQt(url))).toStdString();
}

std::vector<CString> CHelpFileContents::IndexKeywords(const CString& nameSpace) const
{
    std::vector<CString> keywords;
    // A wait that runs out gives an empty list, just as a manual without keywords does.
    if (!m_pImpl->engine || !WaitFor([this] { return m_pImpl->bIndexMade; }))
        return keywords;
    // The index mixes the keywords of all the manuals; one belongs to this manual when at least
    // one of its pages does.
    for (const QString& keyword : m_pImpl->engine->indexModel()->stringList())
        if (!UrlsIn(m_pImpl->engine->documentsForKeyword(keyword), ToQt(nameSpace)).empty())
            keywords.push_back(FromQt(keyword));
    return keywords;
}

std::vector<CString> CHelpFileContents::PagesOfKeyword(const CString& nameSpace, const CString& keyword) const
{
    return m_pImpl->engine ? UrlsIn(m_pImpl->engine->documentsForKeyword(ToQt(keyword)), ToQt(nameSpace))
                           : std::vector<CString>();
}

std::vector<CString> CHelpFileContents::PagesOfId(const CString& nameSpace, const CString& id) const
{
    return m_pImpl->engine ? UrlsIn(m_pImpl->engine->documentsForIdentifier(ToQt(id)), ToQt(nameSpace))
                           : std::vector<CString>();
}

std::vector<CString> CHelpFileContents::ContentsPages(const CString& nameSpace) const
{
    std::vector<CString> pages;
    if (!m_pImpl->engine || !WaitFor([this] { return m_pImpl->bContentsMade; }))
        return pages;
    QHelpContentModel* model = m_pImpl->engine->contentModel();
    // The rows are the top-level items only; AddContents goes down into each.
    for (int row = 0; row < model->rowCount(); ++row)
        AddContents(model->contentItemAt(model->index(row, 0)), ToQt(nameSpace), pages);
    return pages;
}
