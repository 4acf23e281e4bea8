/*
 * Opens a Qt help engine over up to two compiled manuals and answers lookups in them. The
 * constructor does the setup: it reads the namespace of each file, then reuses the collection file
 * in the cache folder if the stamp beside it matches, or has Register build it anew. An empty
 * namespace stands for a manual that is not available, and the lookups tell by the namespace which
 * manual a link belongs to. They return empty results while the collection is not ready. Changes
 * on the disk are only reported, through IsCurrent; the owner then makes a new object.
 */
#include "platform/ui/help/QvHelpCollection_p.h"

#include "platform/core/ConfigRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpLink>
#include <QUrl>

#include <unistd.h>

namespace {

// The start page of a manual has this keyword id.
const QString kStartKeyword = QStringLiteral("hid-0");
// A stamp longer than this is no stamp of ours.
constexpr qint64 kMaxStampBytes = 64 * 1024;

QString NamespaceOf(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    return QHelpEngineCore::namespaceName(file);
}

// What the collection was made of: each file's path, size and time.
QString StampOf(const QStringList& files)
{
    QString stamp;
    for (const QString& file : files) {
        const QFileInfo info(file);
        // A file /h/a.qch of 2048 bytes, changed at 1000 ms, gives the line "/h/a.qch|2048|1000".
        stamp += info.absoluteFilePath() + u'|' + QString::number(info.size()) + u'|' +
                 QString::number(info.lastModified().toMSecsSinceEpoch()) + u'\n';
    }
    return stamp;
}

QString ReadStamp(const QString& path)
{
    QFile file(path);
    // An unreadable or oversized stamp reads as empty, which matches no stamp of a real file and
    // so leads to a new collection.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxStampBytes)
        return {};
    return QString::fromUtf8(file.readAll());
}

QString CollectionFolder()
{
    const CString cache = ConfigRoot::CacheDirectory();
    // The name is appended without a separator, so this relies on the cache path ending in one.
    if (!cache.IsEmpty())
        return QString::fromUtf8(cache.c_str()) + QStringLiteral("hjelp");
    // The temporary folder is shared between users; the user id keeps their collections apart.
    return QDir::tempPath() + QStringLiteral("/vanto-hjelp-") + QString::number(::getuid());
}

bool SameHost(const QUrl& url, const QString& nameSpace)
{
    // QUrl puts host names in lower case, so a namespace Org.Manual appears as org.manual in a
    // link. The test for empty keeps a missing manual from matching an address without a host.
    return !nameSpace.isEmpty() && url.host().compare(nameSpace, Qt::CaseInsensitive) == 0;
}

} // namespace

QvHelpCollection::QvHelpCollection(const QString& programFile, const QString& familyFile)
    : m_programFile(programFile), m_familyFile(familyFile), m_programNamespace(NamespaceOf(programFile)),
      m_familyNamespace(NamespaceOf(familyFile))
{
    // Two different files with the same namespace end here as well, and the program's is kept.
    if (m_programNamespace == m_familyNamespace)
        m_familyNamespace.clear(); // one file given twice
    // Takes in each file on the disk, even one without a namespace, because IsCurrent compares the
    // same list. The stamp further down covers just the files to be registered.
    m_stamp = StampOf(PresentFiles());
    if (!HasProgram() && !HasFamily())
        return;
    const QString folder = CollectionFolder();
    if (!QDir().mkpath(folder))
        return;
    // Manual.v2.qch gives manual.v2.qhc: only the last suffix is cut off.
    const QString stem = QFileInfo(HasProgram() ? programFile : familyFile).completeBaseName().toLower();
    const QString collection = folder + u'/' + stem + QStringLiteral(".qhc");
    QStringList files;
    if (HasProgram())
        files.append(programFile);
    if (HasFamily())
        files.append(familyFile);
    const QString stamp = StampOf(files);
    // The file itself is checked too, since the engine would create a missing collection, without
    // any manuals in it.
    if (ReadStamp(collection + QStringLiteral(".filer")) == stamp && QFileInfo::exists(collection)) {
        m_engine = std::make_unique<QHelpEngine>(collection);
        m_engine->setReadOnly(false);
        const QStringList registered = m_engine->setupData() ? m_engine->registeredDocumentations() : QStringList();
        // A matching stamp is not enough: each manual that is there must also be registered. One
        // that is not there passes.
        m_bReady = (!HasProgram() || registered.contains(m_programNamespace)) &&
                   (!HasFamily() || registered.contains(m_familyNamespace));
        if (m_bReady)
            return;
        // The engine has the collection file open and must let go before Register deletes it.
        m_engine.reset();
    }
    m_bReady = Register(collection, stamp);
}

QvHelpCollection::~QvHelpCollection() = default;

bool QvHelpCollection::Register(const QString& collection, const QString& stamp)
{
    // A fresh collection: the old one and its search index go.
    QFile::remove(collection);
    // The stamp goes now and is written last, so a build that is cut short is not taken for a
    // finished one.
    QFile::remove(collection + QStringLiteral(".filer"));
    const QFileInfo info(collection);
    // The search index of /c/manual.qhc lies in the folder /c/.manual.
    QDir(info.absolutePath() + QStringLiteral("/.") + info.completeBaseName()).removeRecursively();
    m_engine = std::make_unique<QHelpEngine>(collection);
    // A read-only engine cannot register documentation, and this must be set before setupData.
    m_engine->setReadOnly(false);
    if (!m_engine->setupData())
        return false;
    bool bAny = false;
    // A manual that fails to register loses its namespace and counts as absent from here on; one
    // that succeeds is enough.
    if (HasProgram() && !(m_engine->registerDocumentation(m_programFile)))
        m_programNamespace.clear();
    bAny = bAny || HasProgram();
    if (HasFamily() && !(m_engine->registerDocumentation(m_familyFile)))
        m_familyNamespace.clear();
    bAny = bAny || HasFamily();
    if (!bAny)
        return false;
    // The stamp also names a manual that failed above, but the check of registered names then
    // sends the next start here again. If the stamp cannot be written, the collection still serves
    // this run.
    QFile file(collection + QStringLiteral(".filer"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(stamp.toUtf8());
    return true;
}

bool QvHelpCollection::IsReady() const
{
    return m_bReady && m_engine;
}

QStringList QvHelpCollection::PresentFiles() const
{
    QStringList files;
    for (const QString& file : {m_programFile, m_familyFile})
        if (!file.isEmpty() && QFileInfo(file).isFile())
            files.append(file);
    return files;
}

bool QvHelpCollection::IsCurrent() const
{
    return StampOf(PresentFiles()) == m_stamp;
}

QUrl QvHelpCollection::FindKeyword(const QString& id) const
{
    if (!IsReady() || id.isEmpty())
        return {};
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(id);
    // The namespaces form the outer loop, so the program's page wins even when the engine lists
    // the family's link first.
    for (const QString& nameSpace : {m_programNamespace, m_familyNamespace})
        for (const QHelpLink& link : links)
            if (SameHost(link.url, nameSpace))
                return link.url;
    return {};
}

QUrl QvHelpCollection::StartOf(const QString& nameSpace) const
{
    if (!IsReady() || nameSpace.isEmpty())
        return {};
    for (const QHelpLink& link : m_engine->documentsForIdentifier(kStartKeyword))
        if (SameHost(link.url, nameSpace))
            return link.url;
    // Without a start keyword the first HTML page in the engine's list has to do.
    const QList<QUrl> pages = m_engine->files(nameSpace, QString(), QStringLiteral("html"));
    return pages.isEmpty() ? QUrl() : pages.front();
}

QUrl QvHelpCollection::ProgramStart() const
{
    const QUrl start = StartOf(m_programNamespace);
    return start.isEmpty() ? FamilyStart() : start;
}

QUrl QvHelpCollection::FamilyStart() const
{
    return StartOf(m_familyNamespace);
}

QByteArray QvHelpCollection::FileData(const QUrl& url) const
{
    if (!IsReady() || url.scheme() != QStringLiteral("qthelp"))
        return {};
    return m_engine->fileData(url);
}
