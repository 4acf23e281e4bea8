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
// every name of it sees the new contents. Commit() first copies the old
// contents whole to a copy beside it, named after the target with
// ".før-lagring" before its extension ("bjelke.før-lagring.qvh"; a copy
// already there is never written over: the next is "-2", "-3", ...), and
// writes the copy through to the disk. Only then is the target cut to
// nothing and the new contents written and synced; the copy goes last. A
// failed write puts the old contents back. Should that fail too, or the
// program be killed on the way, the copy stays: the target is then whole
// (old or new) or a cut piece of the new contents, which no reader takes
// for a whole file, and the copy holds the old contents whole.
//
//     CAtomicFileWriter writer(path);
//     CArchive ar(&writer.GetFile(), CArchive::store);
//     ... ar.Close();
//     writer.Commit();

#include "platform/core/File.h"
#include "platform/core/TempFile.h"

#include <functional>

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

    // The copy of the old contents that an in-place write of the file left
    // beside it (under any name of the file in that folder), the newest
    // where there are several; empty when there is none.
    static CString FindCopyBeforeSave(const char* pszPath);

    // The moments of an in-place write, in their order; copyWriting and
    // targetWriting come after each block written.
    enum class Step {
        copyMade,
        copyWriting,
        copySynced,
        targetCut,
        targetWriting,
        targetSynced,
        copyRemoved,
    };
    using StepHook = std::function<void(Step)>;
    // For tests: the hook is called at each moment of every in-place write
    // and may throw to stop the writer there, as a kill would (nothing is
    // put back or removed). Answers the hook it replaces.
    static StepHook SetStepHook(StepHook hook);

private:
    void CommitInPlace();

    CString m_strTarget;
    CTempFile m_temp;
    bool m_bCommitted = false;
};
