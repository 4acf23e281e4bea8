#pragma once
// Private to the window layer (names Qt): data sources and data objects as
// the toolkit carries them.

class COleDataObject;
class COleDataSource;
class QMimeData;

struct QvOleAccess {
    // A new toolkit copy of the source's blocks, one MIME type per format.
    static QMimeData* MakeMimeData(const COleDataSource& source);
    // The object reads the dropped data (not owned) from now on.
    static void Attach(COleDataObject& object, const QMimeData* pData);
};
