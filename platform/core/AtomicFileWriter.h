#pragma once
// CAtomicFileWriter: replaces a file all at once. The new contents go to an
// unnamed temporary file in the folder of the real target (symbolic links
// followed, so a link stays a link); Commit() syncs it, gives it the
// target's permission bits, links it in under a "~qv" name and at once
// renames it over the target. Until Commit() has succeeded the target is
// untouched; a writer that goes without committing (an exception, an early
// return) leaves nothing behind, and neither does a program killed while
// writing. Where the file system cannot make unnamed files the temporary
// file is named from the start and removed on every path but a kill.
//
// A target with other hard links is written in place instead, so that
// every name of it sees the new contents: Commit() first copies the old
// contents whole to a "~qv" file beside it, then writes the new ones over
// the target and removes the copy. A failed write puts the old contents
// back; should that fail too, or the program be killed on the way, the
// copy stays, so the old contents are never lost.
//
//     CAtomicFileWriter writer(path);
//     CArchive ar(&writer.GetFile(), CArchive::store);
//     ... ar.Close();
//     writer.Commit();

#include "platform/core/File.h"
#include "platform/core/TempFile.h"

class CAtomicFileWriter {
public:
    // Throws CFileException: badPath when the folder does not exist or the
    // links loop, accessDenied for a target that is a directory, not a plain
    // file or read-only, and the system's cause when the temporary file
    // cannot be made.
    explicit CAtomicFileWriter(const char* pszTargetPath);
    CAtomicFileWriter(const CAtomicFileWriter&) = delete;
    CAtomicFileWriter& operator=(const CAtomicFileWriter&) = delete;

    // The file to write the new contents to.
    CFile& GetFile() { return m_temp.GetFile(); }
    // The real target: absolute, every symbolic link followed.
    const CString& GetTargetPath() const { return m_strTarget; }

    // The absolute path of the file that a write to the path replaces: every
    // symbolic link followed. Throws CFileException (badPath) for an empty
    // path or links that loop.
    static CString ResolveTarget(const char* pszPath);

    // Throws CFileException naming the target; the target is then untouched
    // and the temporary file goes with the writer. A second call does nothing.
    void Commit();

private:
    void CommitInPlace();

    CString m_strTarget;
    CTempFile m_temp;
    bool m_bCommitted = false;
};
