#pragma once
// QvHelpCollection: the help engine over the program's and the family's
// help files. The collection file that registers them lies in the cache
// folder, one per program; it is made again when it is missing or the files
// it lists are other files or have changed since (a list of their paths,
// sizes and times lies beside it).

#include <QString>
#include <QStringList>

#include <memory>

class QHelpEngine;
class QUrl;

class QvHelpCollection {
public:
    QvHelpCollection(const QString& programFile, const QString& familyFile);
    ~QvHelpCollection();
    QvHelpCollection(const QvHelpCollection&) = delete;
    QvHelpCollection& operator=(const QvHelpCollection&) = delete;

    // Whether the engine reads the files (at least one of them).
    bool IsReady() const;
    // Whether the files are still those it registered, unchanged.
    bool IsCurrent() const;
    QHelpEngine* Engine() const { return m_engine.get(); }
    bool HasProgram() const { return !m_programNamespace.isEmpty(); }
    bool HasFamily() const { return !m_familyNamespace.isEmpty(); }
    const QString& ProgramFile() const { return m_programFile; }
    const QString& FamilyFile() const { return m_familyFile; }

    // The page of a keyword id: the program's first, then the family's;
    // empty when neither has it.
    QUrl FindKeyword(const QString& id) const;
    // The first page of the program's (else the family's) manual, or of the
    // family's alone: its start keyword, else its first page.
    QUrl ProgramStart() const;
    QUrl FamilyStart() const;
    // The bytes of a file of the manuals (a page, a style sheet, a picture).
    QByteArray FileData(const QUrl& url) const;

private:
    QUrl StartOf(const QString& nameSpace) const;
    // The files given that lie on the disk.
    QStringList PresentFiles() const;
    bool Register(const QString& collection, const QString& stamp);

    QString m_programFile;
    QString m_familyFile;
    QString m_programNamespace;
    QString m_familyNamespace;
    QString m_stamp; // the files' paths, sizes and times when registered
    std::unique_ptr<QHelpEngine> m_engine;
    bool m_bReady = false;
};
